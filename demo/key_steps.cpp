// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the receiver draws a key and hands E and n to the sender.

#include "arith/key_choice.h"
#include "demo/demo_state.h"
#include "base/decimal.h"
#include "ui/tform1.h"

#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"

void TForm1::btn_pqEnClick(TObject* /*Sender*/)
{
    const KeyChoice key = ChooseKey(random_);
    demo_.KeyP = key.p;
    demo_.KeyQ = key.q;
    demo_.KeyN = key.n;
    demo_.KeyE = key.E;
    // D is shown for the user to remember and kept nowhere.
    lblp->SetCaption(IntToStr(key.p));
    lblq->SetCaption(IntToStr(key.q));
    lbln->SetCaption(IntToStr(key.n));
    lblE->SetCaption(IntToStr(key.E));
    lblD->SetCaption(IntToStr(key.D));
    lblMerken->SetVisible(true);
    btn_pqEn->SetEnabled(false);
    btn_Kontakt->SetEnabled(true);
    memo_Klartext->SetEnabled(true);
}

void TForm1::btn_KontaktClick(TObject* /*Sender*/)
{
    btn_Kontakt->SetEnabled(false);
    PageControl1->SetActivePage(tab_Absender);
    // Fails when the encode step has already disabled the memo.
    memo_Klartext->SetFocus();
}
