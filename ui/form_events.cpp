// SPDX-License-Identifier: GPL-3.0-or-later
// Which event of which control runs which handler.

#include "ui/tform1.h"

#include "controls/tbutton.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"

// Connects the form's controls to its handler methods. A small lambda wraps a member function
// pointer in a TNotifyEvent that calls it on this form, so the controls must exist before this
// runs and the form must live as long as the events can fire.
void TForm1::BindEvents()
{
    const auto handler = [this](void (TForm1::*method)(TObject*)) {
        return TNotifyEvent([this, method](TObject* sender) { (this->*method)(sender); });
    };
    OnCreate = handler(&TForm1::FormCreate);
    // Shares the handler of OnCreate, so FormCreate can run many times in one session.
    btnNeu->OnClick = handler(&TForm1::FormCreate);
    btn_pqEn->OnClick = handler(&TForm1::btn_pqEnClick);
    btn_Kontakt->OnClick = handler(&TForm1::btn_KontaktClick);
    memo_Klartext->OnChange = handler(&TForm1::memo_KlartextChange);
    btn_Dezimalblock->OnClick = handler(&TForm1::btn_DezimalblockClick);
    btn_Teilen->OnClick = handler(&TForm1::btn_TeilenClick);
    btn_Verschlusseln->OnClick = handler(&TForm1::btn_VerschlusselnClick);
    btn_Senden->OnClick = handler(&TForm1::btn_SendenClick);
    edtD2->OnChange = handler(&TForm1::edtD2Change);
    edtD2->OnClick = handler(&TForm1::edtD2Click);
    btn_Entschlusseln->OnClick = handler(&TForm1::btn_EntschlusselnClick);
    btn_Klartext->OnClick = handler(&TForm1::btn_KlartextClick);
}
