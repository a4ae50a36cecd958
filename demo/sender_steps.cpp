// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the sender turns the plain text into blocks, encrypts and sends them.

#include "alphabet/decimal_alphabet.h"
#include "arith/number_theory.h"
#include "demo/block_count.h"
#include "demo/block_list.h"
#include "demo/demo_state.h"
#include "base/decimal.h"
#include "ui/tform1.h"

#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"

#include <string>

void TForm1::memo_KlartextChange(TObject* /*Sender*/)
{
    btn_Dezimalblock->SetEnabled(true);
    // A typed line break is two characters, as for the memo's limit.
    lblzaehler->SetCaption(IntToStr(static_cast<std::int32_t>(memo_Klartext->Text().size())));
}

void TForm1::btn_DezimalblockClick(TObject* /*Sender*/)
{
    memo_Klartext->SetEnabled(false);
    demo_.PlainText = memo_Klartext->Text();
    demo_.ChainLength = static_cast<std::int32_t>(demo_.PlainText.size());
    // The chain grows in lblCode one character at a time.
    demo_.SenderChain = TextToChain(demo_.PlainText, [this](const std::string& chainSoFar) {
        lblCode->SetCaption(chainSoFar);
    });
    btn_Dezimalblock->SetEnabled(false);
    btn_Teilen->SetEnabled(true);
    Label29->SetVisible(true);
}

void TForm1::btn_TeilenClick(TObject* /*Sender*/)
{
    MeasureSenderChain(demo_);
    const std::int32_t count = BlockCount(demo_);
    ChainToBlocks(demo_.SenderChain, count, demo_.Blocks);
    AppendBlockList(*lblBlock, UsedBlocks(demo_.Blocks, count));
    btn_Teilen->SetEnabled(false);
    btn_Verschlusseln->SetEnabled(true);
    for (TLabel* heading : {Label30, Label31, Label32})
        heading->SetVisible(true);
}

void TForm1::btn_VerschlusselnClick(TObject* /*Sender*/)
{
    MeasureSenderChain(demo_);
    const std::int32_t count = BlockCount(demo_);
    const auto blocks = UsedBlocks(demo_.Blocks, count);
    const auto cipherBlocks = UsedBlocks(demo_.CipherBlocks, count);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        cipherBlocks[i] = ModPower(blocks[i], demo_.KeyE, demo_.KeyN);
    AppendBlockList(*lblCiffre, cipherBlocks);
    btn_Verschlusseln->SetEnabled(false);
    btn_Senden->SetEnabled(true);
    for (TLabel* heading : {Label39, Label40, Label41})
        heading->SetVisible(true);
}

void TForm1::btn_SendenClick(TObject* /*Sender*/)
{
    MeasureSenderChain(demo_);
    AppendBlockList(*stx_Blocke, UsedBlocks(demo_.CipherBlocks, BlockCount(demo_)));
    btn_Senden->SetEnabled(false);
    // The user types D before the decryption button is enabled.
    edtD2->SetEnabled(true);
    PageControl1->SetActivePage(tab_Empfanger2);
}
