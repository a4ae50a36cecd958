// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the received blocks, the D field and the receiver's buttons, and
// the live view of the decrypted blocks and text.

#include "ui/tform1.h"

#include "ui/fixed_label.h"
#include "ui/form_text.h"
#include "ui/window_fonts.h"

#include "controls/place_control.h"
#include "controls/tbutton.h"
#include "controls/tgroupbox.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tstatictext.h"
#include "controls/ttabsheet.h"

// Fills the two group boxes of page 3 and sets the pointers through which the receiver's steps
// reach these controls. tab_Empfanger2 must exist before the call; the constructor sees to that by
// running BuildPages first. Each rectangle is left, top, width, height within the parent, so the
// controls in the right box start at 8 again although that box itself starts at 352.
void TForm1::BuildReceiverPage()
{
    gbx_Schritt3 = PlaceControl<TGroupBox>(tab_Empfanger2, "gbx_Schritt3", {8, 16, 332, 497}, Verdana13);
    gbx_Schritt3->SetCaption(FormText(" Schritt 3 "));
    stx_Blocke = PlaceControl<TStaticText>(gbx_Schritt3, "stx_Blocke", {8, 24, 313, 129}, Verdana13);
    edtD2 = PlaceControl<TMaskEdit>(gbx_Schritt3, "edtD2", {64, 184, 73, 24}, Verdana13);
    btn_Entschlusseln = PlaceControl<TButton>(gbx_Schritt3, "btn_Entschlusseln", {8, 216, 313, 25}, Verdana13);
    btn_Entschlusseln->SetCaption(FormText("Blöcke Dechiffrieren"));
    btn_Klartext = PlaceControl<TButton>(gbx_Schritt3, "btn_Klartext", {8, 360, 313, 25}, Verdana13);
    btn_Klartext->SetCaption(FormText("Dezimalblöcke zu Klartext"));

    gbx_Livestream2 = PlaceControl<TGroupBox>(tab_Empfanger2, "gbx_Livestream2", {352, 16, 332, 497}, Verdana13);
    gbx_Livestream2->SetCaption(FormText(" Livestream "));
    lblDechiffre = PlaceListLabel(gbx_Livestream2, "lblDechiffre", {8, 34, 313, 137});
    mem_Klartext2 = PlaceControl<TMemo>(gbx_Livestream2, "mem_Klartext2",
                                        {8, 200, 313, 129}, Verdana13);
    mem_Klartext2->SetScrollBars(TScrollStyle::ssNone);
    // With no scroll bars on this memo, wrapping keeps a long decrypted line inside the 313 pixels
    // of width.
    mem_Klartext2->SetWordWrap(true);
}
