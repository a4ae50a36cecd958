// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the sender's memo and buttons, and the live view of the results.

#include "ui/tform1.h"

#include "ui/fixed_label.h"
#include "ui/form_text.h"
#include "ui/window_fonts.h"

#include "controls/place_control.h"
#include "controls/tbutton.h"
#include "controls/tgroupbox.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/ttabsheet.h"

namespace {

// The most characters the user can type or paste into the plain-text memo.
constexpr int PlainTextLimit = 400;

} // namespace

// Fills page 2 with the sender's input and buttons on the left and the live results on the right,
// and sets the pointers the sender's steps work with. BuildPages must have run, since tab_Absender
// is the parent. Each group box is created before its contents, because its pointer is passed on
// as their parent.
void TForm1::BuildSenderPage()
{
    gbx_Schritt2 = PlaceControl<TGroupBox>(tab_Absender, "gbx_Schritt2", {8, 16, 332, 497}, Verdana13);
    gbx_Schritt2->SetCaption(FormText(" Schritt 2 "));

    memo_Klartext = PlaceControl<TMemo>(gbx_Schritt2, "memo_Klartext", {8, 24, 313, 129}, Verdana13);
    // The limit has three digits, and the count label lblzaehler is 25 pixels wide to suit; a
    // limit of 1000 or more would need a wider label.
    memo_Klartext->SetMaxLength(PlainTextLimit);
    memo_Klartext->SetScrollBars(TScrollStyle::ssVertical);
    memo_Klartext->SetWordWrap(true);
    lblzaehler = PlaceFixedLabel(gbx_Schritt2, "lblzaehler", {208, 160, 25, 16});

    btn_Dezimalblock = PlaceControl<TButton>(gbx_Schritt2, "btn_Dezimalblock", {8, 190, 313, 25}, Verdana13);
    btn_Dezimalblock->SetCaption(FormText("Klartext zu Dezimalkette"));
    btn_Teilen = PlaceControl<TButton>(gbx_Schritt2, "btn_Teilen", {8, 270, 313, 25}, Verdana12);
    btn_Teilen->SetCaption(FormText("Dezimalkette zerteilen (B)"));
    btn_Verschlusseln = PlaceControl<TButton>(gbx_Schritt2, "btn_Verschlusseln", {8, 400, 313, 25}, Verdana12);
    btn_Verschlusseln->SetCaption(FormText("Blöcke chiffrieren (C)"));

    // This button belongs to the page, not to a group box: it starts below both boxes (16 + 497 =
    // 513) and ends level with the right one (8 + 676 = 352 + 332 = 684).
    btn_Senden = PlaceControl<TButton>(tab_Absender, "btn_Senden", {8, 528, 676, 25}, Verdana13);
    btn_Senden->SetCaption(FormText("chiffrierte Nachricht (C) senden"));

    gbx_Livestream1 = PlaceControl<TGroupBox>(tab_Absender, "gbx_Livestream1", {352, 16, 332, 497}, Verdana13);
    gbx_Livestream1->SetCaption(FormText(" Livestream "));
    lblCode = PlaceListLabel(gbx_Livestream1, "lblCode", {8, 48, 313, 137});
    lblBlock = PlaceListLabel(gbx_Livestream1, "lblBlock", {8, 216, 313, 129});
    lblCiffre = PlaceListLabel(gbx_Livestream1, "lblCiffre", {8, 368, 313, 121});
}
