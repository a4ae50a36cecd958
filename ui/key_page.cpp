// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the receiver's key in Panel1 and the way to the sender.

#include "ui/tform1.h"

#include "ui/form_text.h"
#include "ui/window_fonts.h"

#include "controls/place_control.h"
#include "controls/tbutton.h"
#include "controls/tgroupbox.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "controls/ttabsheet.h"

namespace {

// The key's labels take the colour of their word: p, q and D the red of
// "privaten", n and E the blue of "öffentlichen".
TLabel* PlaceKeyValue(TPanel* panel, const char* name, int left, int top, TextColour colour)
{
    auto* label = PlaceControl<TLabel>(panel, name, {left, top, 5, 16}, Verdana13);
    label->SetTextColour(colour);
    return label;
}

} // namespace

void TForm1::BuildKeyPage()
{
    gbx_Schritt1 = PlaceControl<TGroupBox>(tab_Empfanger1, "gbx_Schritt1", {8, 16, 676, 497}, Verdana13);
    gbx_Schritt1->SetCaption(FormText(" Schritt 1 "));
    Panel1 = new TPanel(gbx_Schritt1);
    Panel1->SetName("Panel1");
    Panel1->SetBounds({128, 284, 409, 201});

    btn_pqEn = PlaceControl<TButton>(Panel1, "btn_pqEn", {40, 16, 313, 25}, Verdana12);
    btn_pqEn->SetCaption(FormText("Schlüssel festlegen"));
    lblp = PlaceKeyValue(Panel1, "lblp", 84, 56, TextColour::Red);
    lblq = PlaceKeyValue(Panel1, "lblq", 132, 56, TextColour::Red);
    lblD = PlaceKeyValue(Panel1, "lblD", 171, 141, TextColour::Red);
    lbln = PlaceKeyValue(Panel1, "lbln", 128, 170, TextColour::Blue);
    lblE = PlaceKeyValue(Panel1, "lblE", 312, 170, TextColour::Blue);
    lblMerken = PlaceControl<TLabel>(Panel1, "lblMerken", {231, 141, 69, 16}, Verdana13);
    lblMerken->SetCaption(FormText("(MERKEN!)"));

    btn_Kontakt = PlaceControl<TButton>(tab_Empfanger1, "btn_Kontakt", {8, 528, 676, 25}, Verdana13);
    btn_Kontakt->SetCaption(FormText("Kontakt aufnehmen ( E und n übermitteln )"));
}
