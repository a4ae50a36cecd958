// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the receiver's key in Panel1 and the way to the sender.

#include "ui/tform1.h"

#include "ui/control_placement.h"
#include "ui/fonts.h"

#include "platform/widgets/tbutton.h"
#include "platform/widgets/tgroupbox.h"
#include "platform/widgets/tlabel.h"
#include "platform/widgets/tpanel.h"
#include "platform/widgets/ttabsheet.h"

#include <QPalette>

namespace {

// The key's labels take the colour of their word: p, q and D the red of
// "privaten", n and E the blue of "öffentlichen".
TLabel* PlaceKeyValue(QWidget* panel, const char* name, int left, int top, Qt::GlobalColor colour)
{
    auto* label = PlaceControl<TLabel>(panel, name, {left, top, 5, 16}, MakeFont(Face::Verdana, 13));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

void TForm1::BuildKeyPage()
{
    const QFont verdana13 = MakeFont(Face::Verdana, 13);
    gbx_Schritt1 = PlaceControl<TGroupBox>(tab_Empfanger1, "gbx_Schritt1", {8, 16, 676, 497}, verdana13);
    gbx_Schritt1->SetCaption(FormText(" Schritt 1 "));
    Panel1 = new TPanel(gbx_Schritt1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(128, 284, 409, 201);

    btn_pqEn = PlaceControl<TButton>(Panel1, "btn_pqEn", {40, 16, 313, 25}, MakeFont(Face::Verdana, 12));
    btn_pqEn->SetCaption(FormText("Schlüssel festlegen"));
    lblp = PlaceKeyValue(Panel1, "lblp", 84, 56, Qt::red);
    lblq = PlaceKeyValue(Panel1, "lblq", 132, 56, Qt::red);
    lblD = PlaceKeyValue(Panel1, "lblD", 171, 141, Qt::red);
    lbln = PlaceKeyValue(Panel1, "lbln", 128, 170, Qt::blue);
    lblE = PlaceKeyValue(Panel1, "lblE", 312, 170, Qt::blue);
    lblMerken = PlaceControl<TLabel>(Panel1, "lblMerken", {231, 141, 69, 16}, verdana13);
    lblMerken->SetCaption(FormText("(MERKEN!)"));

    btn_Kontakt = PlaceControl<TButton>(tab_Empfanger1, "btn_Kontakt", {8, 528, 676, 25}, verdana13);
    btn_Kontakt->SetCaption(FormText("Kontakt aufnehmen ( E und n übermitteln )"));
}
