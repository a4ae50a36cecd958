// SPDX-License-Identifier: GPL-3.0-or-later
// The reset: back to the start of a walk-through, from any page, at any time.

#include "demo/demo_state.h"
#include "ui/tform1.h"

#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"

void TForm1::FormCreate(TObject* /*Sender*/)
{
    PageControl1->SetActivePage(tab_Empfanger1);
    demo_.SenderChain.clear();
    demo_.ReceiverChain.clear();
    mem_Klartext2->SetText("");
    btn_pqEn->SetEnabled(true);
    btn_Kontakt->SetEnabled(false);
    lblMerken->SetVisible(false);
    for (TLabel* value : {lblp, lblq, lbln, lblE, lblD})
        value->SetCaption("");
    // Emptying a memo that holds text runs the count update at once; the
    // two actions after the list labels undo what it does.
    memo_Klartext->SetText("");
    for (TLabel* list : {lblCode, lblBlock, lblCiffre})
        list->SetCaption("");
    btn_Dezimalblock->SetEnabled(false);
    btn_Teilen->SetEnabled(false);
    memo_Klartext->SetEnabled(false);
    btn_Verschlusseln->SetEnabled(false);
    btn_Senden->SetEnabled(false);
    for (TLabel* heading : {Label29, Label30, Label31, Label32, Label39, Label40, Label41})
        heading->SetVisible(false);
    lblzaehler->SetCaption("");
    btn_Entschlusseln->SetEnabled(false);
    edtD2->SetEnabled(false);
    btn_Klartext->SetEnabled(false);
    for (TLabel* label : {Label43, Label44, Label45, Label46, Label47, Label48, Label49})
        label->SetVisible(false);
    mem_Klartext2->SetVisible(false);
    stx_Blocke->SetCaption("");
    lblDechiffre->SetCaption("");
    // Emptying the D field runs its change handler, which finds it empty.
    edtD2->SetText("");
}
