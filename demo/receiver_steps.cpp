// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the receiver types D, decrypts the blocks and reads the text.

#include "alphabet/decimal_alphabet.h"
#include "arith/mod_power_each.h"
#include "demo/block_count.h"
#include "demo/block_list.h"
#include "demo/demo_state.h"
#include "base/decimal.h"
#include "ui/tform1.h"

#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"

void TForm1::edtD2Change(TObject* /*Sender*/)
{
    // Never disables: a field emptied again leaves the button enabled.
    if (!edtD2->Text().empty())
        btn_Entschlusseln->SetEnabled(true);
}

void TForm1::edtD2Click(TObject* /*Sender*/)
{
    edtD2->SelectAll();
}

void TForm1::btn_EntschlusselnClick(TObject* /*Sender*/)
{
    edtD2->SetEnabled(false);
    // A text that does not read ends the step here; the field stays disabled.
    const std::int32_t d = StrToInt(edtD2->Text());
    MeasureSenderChain(demo_);
    const std::int32_t count = BlockCount(demo_);
    const auto plainBlocks = UsedBlocks(demo_.PlainBlocks, count);
    // Equal cipher values decrypt to equal blocks: each is raised once.
    ModPowerEach(UsedBlocks(demo_.CipherBlocks, count), d, demo_.KeyN, plainBlocks);
    AppendBlockList(*lblDechiffre, plainBlocks);
    btn_Entschlusseln->SetEnabled(false);
    btn_Klartext->SetEnabled(true);
    for (TLabel* heading : {Label43, Label44, Label45})
        heading->SetVisible(true);
}

void TForm1::btn_KlartextClick(TObject* /*Sender*/)
{
    const std::int32_t count = BlockCount(demo_);
    // Appends without emptying: a repeated press after a failure reads a
    // longer chain.
    demo_.ReceiverChain += BlocksToChain(demo_.PlainBlocks, count);
    mem_Klartext2->SetVisible(true);
    // An empty piece fails here; the symbols appended so far stay.
    ChainToText(demo_.ReceiverChain, count, [this](char symbol) {
        mem_Klartext2->SetText(mem_Klartext2->Text() + symbol);
    });
    btn_Klartext->SetEnabled(false);
    for (TLabel* remark : {Label46, Label47, Label48, Label49})
        remark->SetVisible(true);
}
