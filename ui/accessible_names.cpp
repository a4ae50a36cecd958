// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_names.h"

#include "ui/tform1.h"

#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpanel.h"
#include "controls/tstatictext.h"

#include <array>

namespace {

// Pairs controls of the form with German names in two local tables, then walks each table and
// hands every name to its control: SetMeaning for labels that show a value, SetAccessibleName for
// the rest. The tables copy the form's pointers when the function runs and use them unchecked, so
// the controls must have been built before.
struct ValueMeaning {
    TCustomLabel* label;
    const char* meaning;
};

struct ControlName {
    TControl* control;
    const char* name;
};

} // namespace

void AddAccessibleNames(TForm1& form)
{
    const std::array meanings{
        ValueMeaning{form.lblp, "p"},
        ValueMeaning{form.lblq, "q"},
        ValueMeaning{form.lbln, "n"},
        ValueMeaning{form.lblE, "E"},
        ValueMeaning{form.lblD, "D"},
        ValueMeaning{form.lblzaehler, "Zeichenzahl"},
        ValueMeaning{form.lblCode, "Dezimalkette"},
        ValueMeaning{form.lblBlock, "Blöcke B"},
        ValueMeaning{form.lblCiffre, "Chiffre C"},
        ValueMeaning{form.stx_Blocke, "empfangene Chiffre"},
        ValueMeaning{form.lblDechiffre, "dechiffrierte Blöcke"},
    };
    // The meaning is set once and apart from the caption, so a changing value needs no new call
    // here.
    for (const ValueMeaning& value : meanings)
        value.label->SetMeaning(value.meaning);

    const std::array names{
        ControlName{form.Panel1, "Schlüssel"},
        ControlName{form.memo_Klartext, "Klartext"},
        ControlName{form.edtD2, "Privater Schlüssel D"},
        ControlName{form.mem_Klartext2, "entschlüsselter Klartext"},
        ControlName{form.Edit1, "Webadresse"},
        ControlName{form.Edit2, "E-Mail-Adresse"},
    };
    for (const ControlName& control : names)
        control.control->SetAccessibleName(control.name);
}
