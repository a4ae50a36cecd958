// SPDX-License-Identifier: GPL-3.0-or-later
// A message walked through the window from the key to the decoded text.

#include "demo/tests/window_test.h"

#include "alphabet/decimal_alphabet.h"
#include "base/failure.h"
#include "base/scripted_random_source.h"
#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/tstatictext.h"
#include "demo/block_count.h"
#include "demo/demo_state.h"
#include "ui/tform1.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Prime table indexes and E of the key p = 23, q = 29, E = 13 (n = 667, D = 237).
constexpr int Index23 = 8;
constexpr int Index29 = 9;

const std::string HalloWeltBlocks = " 43 10 21 21 24 72 58 14 21 29 87";
const std::string HalloWeltCipher = " 60 84 272 272 139 147 29 379 272 174 232";

[[nodiscard]] bool AllVisible(std::initializer_list<const TLabel*> labels)
{
    return std::all_of(labels.begin(), labels.end(), [](const TLabel* l) { return l->Visible(); });
}

[[nodiscard]] bool NoneVisible(std::initializer_list<const TLabel*> labels)
{
    return std::none_of(labels.begin(), labels.end(), [](const TLabel* l) { return l->Visible(); });
}

// The numbers of a block-list text.
[[nodiscard]] std::vector<std::string> Numbers(const std::string& list)
{
    std::istringstream numbers(list);
    std::vector<std::string> split;
    for (std::string number; numbers >> number;)
        split.push_back(number);
    return split;
}

// The 26 letters from first on over and over, count characters long: with
// the small letters, character i has the code 10 + i mod 26.
[[nodiscard]] std::string Letters(char first, std::size_t count)
{
    std::string letters;
    for (std::size_t i = 0; i < count; ++i)
        letters += static_cast<char>(first + static_cast<int>(i % 26));
    return letters;
}

// The key step, the text sent and D typed: the window at the decryption step.
void WalkToDecryption(DemoWindow& w, const std::string& text, const std::string& d)
{
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText(text);
    w.Send();
    w.TypeD(d);
}

} // namespace

TEST_P(WalkThroughTest, HalloWeltShowsEveryValueAndEnablesOneStepAfterAnother)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    const auto enabledAfter = [&w](const char* step, const std::vector<std::string>& expected) {
        EXPECT_EQ(w.EnabledStepControls(), expected) << "after " << step;
    };
    enabledAfter("start-up", {"btn_pqEn"});

    w.ChooseKey(Index23, Index29, 13);
    EXPECT_EQ(w.Random().Reseeds(), 1);
    EXPECT_EQ(w.Random().Remaining(), 0U);
    EXPECT_EQ(f.lblp->Caption(), "23");
    EXPECT_EQ(f.lblq->Caption(), "29");
    EXPECT_EQ(f.lbln->Caption(), "667");
    EXPECT_EQ(f.lblE->Caption(), "13");
    EXPECT_EQ(f.lblD->Caption(), "237");
    EXPECT_TRUE(f.lblMerken->Visible());
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Empfanger1);
    enabledAfter("key step", {"btn_Kontakt", "memo_Klartext"});

    w.Click("btn_Kontakt");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Absender);
    EXPECT_EQ(w.FocusName(), "memo_Klartext");
    enabledAfter("contact step", {"memo_Klartext"});

    w.Type("Hallo Welt!");
    EXPECT_EQ(f.lblzaehler->Caption(), "11");
    enabledAfter("typing", {"memo_Klartext", "btn_Dezimalblock"});

    w.Click("btn_Dezimalblock");
    EXPECT_EQ(f.lblCode->Caption(), "4310212124725814212987");
    EXPECT_TRUE(f.Label29->Visible());
    EXPECT_TRUE(NoneVisible({f.Label30, f.Label31, f.Label32}));
    enabledAfter("encode step", {"btn_Teilen"});

    w.Click("btn_Teilen");
    EXPECT_EQ(f.lblBlock->Caption(), HalloWeltBlocks);
    EXPECT_EQ(w.Demo().ChainLength, 22);
    EXPECT_TRUE(AllVisible({f.Label30, f.Label31, f.Label32}));
    EXPECT_TRUE(NoneVisible({f.Label39, f.Label40, f.Label41}));
    enabledAfter("split step", {"btn_Verschlusseln"});

    w.Click("btn_Verschlusseln");
    EXPECT_EQ(f.lblCiffre->Caption(), HalloWeltCipher);
    EXPECT_TRUE(AllVisible({f.Label39, f.Label40, f.Label41}));
    enabledAfter("encryption step", {"btn_Senden"});

    w.Click("btn_Senden");
    EXPECT_EQ(f.stx_Blocke->Caption(), HalloWeltCipher);
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    EXPECT_NE(w.FocusName(), "edtD2");
    enabledAfter("send step", {"edtD2"});

    w.TypeD("237");
    enabledAfter("typing D", {"edtD2", "btn_Entschlusseln"});

    w.Click("btn_Entschlusseln");
    EXPECT_EQ(f.lblDechiffre->Caption(), HalloWeltBlocks);
    EXPECT_EQ(f.edtD2->Text(), "237");
    EXPECT_TRUE(AllVisible({f.Label43, f.Label44, f.Label45}));
    EXPECT_FALSE(f.mem_Klartext2->Visible());
    enabledAfter("decryption step", {"btn_Klartext"});

    w.Click("btn_Klartext");
    EXPECT_EQ(w.Demo().ReceiverChain, "4310212124725814212987");
    EXPECT_TRUE(f.mem_Klartext2->Visible());
    EXPECT_EQ(f.mem_Klartext2->Text(), "Hallo Welt!");
    EXPECT_TRUE(AllVisible({f.Label46, f.Label47, f.Label48, f.Label49}));
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Empfanger2);
    enabledAfter("decode step", {});
    EXPECT_EQ(w.Failures(), std::vector<std::string>());
}

TEST_P(WalkThroughTest, WrongDDecryptsAndDecodesWhatItGives)
{
    struct Row {
        std::string d;
        std::string decrypted;
        std::string text;
        std::vector<std::string> failures;
        std::string textAfterSecondPress;
    };
    const std::vector<Row> rows{
        {"236", " 123 16 81 81 576 123 232 616 81 464 377", "cv6if;cwwZ6", {}, ""},
        // D = 0 makes every block 1: eleven ones, read as five pieces 11, one
        // piece 1 and an empty seventh piece. A second press doubles the chain.
        {"00", " 1 1 1 1 1 1 1 1 1 1 1", "bbbbb#", {"'' ist kein gültiger Integerwert."}, "bbbbb#bbbbbbbbbbb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("D = " + row.d);
        DemoWindow w = NewWindow();
        const TForm1& f = w.Form();
        WalkToDecryption(w, "Hallo Welt!", row.d);
        w.Click("btn_Entschlusseln");
        EXPECT_EQ(f.lblDechiffre->Caption(), row.decrypted);

        // What the memo holds, after a failure too, is the text the step appended.
        w.Click("btn_Klartext");
        EXPECT_TRUE(f.mem_Klartext2->Visible());
        EXPECT_EQ(f.mem_Klartext2->Text(), row.text);
        EXPECT_EQ(w.Failures(), row.failures);
        const bool failed = !row.failures.empty();
        EXPECT_EQ(f.btn_Klartext->Enabled(), failed);
        EXPECT_EQ(NoneVisible({f.Label46, f.Label47, f.Label48, f.Label49}), failed);
        if (!failed)
            continue;

        w.Click("btn_Klartext");
        EXPECT_EQ(w.Demo().ReceiverChain, std::string(22, '1'));
        EXPECT_EQ(f.mem_Klartext2->Text(), row.textAfterSecondPress);
        EXPECT_EQ(w.Failures(), row.failures);
        EXPECT_FALSE(f.btn_Klartext->Enabled());
        EXPECT_TRUE(AllVisible({f.Label46, f.Label47, f.Label48, f.Label49}));
    }
}

// After each press of the decode step the memo holds what it held before
// with the symbol of every piece appended one by one, up to the piece that fails.
TEST_P(WalkThroughTest, DecodeStepAppendsTheSymbolsDecodedOneByOne)
{
    struct Row {
        const char* name;
        std::string text;
        std::string d;
        int presses;
    };
    const std::vector<Row> rows{
        {"right key", "Hallo Welt!", "237", 1},
        {"400 characters", Letters('A', 400), "237", 1},
        {"wrong key", "Hallo Welt!", "236", 1},
        {"a piece fails midway", "Hallo Welt!", "00", 1},
        {"a second press after the failure", "Hallo Welt!", "00", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DemoWindow w = NewWindow();
        const TForm1& f = w.Form();
        WalkToDecryption(w, row.text, row.d);
        w.Click("btn_Entschlusseln");
        std::size_t failures = 0;
        for (int press = 0; press < row.presses; ++press) {
            std::string expected = f.mem_Klartext2->Text();
            w.Click("btn_Klartext");
            try {
                ChainToText(w.Demo().ReceiverChain, BlockCount(w.Demo()),
                            [&expected](char symbol) { expected += symbol; });
            } catch (const Failure&) {
                ++failures;
            }
            EXPECT_EQ(f.mem_Klartext2->Text(), expected) << "press " << press + 1;
            EXPECT_EQ(w.Failures().size(), failures) << "press " << press + 1;
        }
    }
}

TEST_P(WalkThroughTest, DWithAGapFailsAndKeepsTheFieldDisabled)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    WalkToDecryption(w, "Hallo Welt!", "12");
    w.Key("Right");
    w.Type("4");
    EXPECT_EQ(f.edtD2->Text(), "12 4");

    const std::string failure = "'12 4' ist kein gültiger Integerwert.";
    w.Click("btn_Entschlusseln");
    EXPECT_EQ(w.Failures(), std::vector<std::string>{failure});
    EXPECT_FALSE(f.edtD2->Enabled());
    EXPECT_EQ(f.edtD2->Text(), "12 4");
    EXPECT_TRUE(f.btn_Entschlusseln->Enabled());
    EXPECT_FALSE(f.btn_Klartext->Enabled());
    EXPECT_EQ(f.lblDechiffre->Caption(), "");
    EXPECT_TRUE(NoneVisible({f.Label43, f.Label44, f.Label45}));

    // The disabled field cannot be corrected: a second press fails alike.
    w.Click("btn_Entschlusseln");
    EXPECT_EQ(w.Failures(), (std::vector<std::string>{failure, failure}));
}

TEST_P(WalkThroughMemoKeysTest, EmptyTextReachesTheEnd)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    // A text typed and deleted again leaves the encode step enabled.
    w.TypeText("a");
    w.Key("Backspace");
    EXPECT_EQ(f.lblzaehler->Caption(), "0");
    EXPECT_TRUE(f.btn_Dezimalblock->Enabled());

    w.Send();
    EXPECT_EQ(f.lblCode->Caption(), "");
    EXPECT_EQ(f.lblBlock->Caption(), "");
    EXPECT_EQ(f.lblCiffre->Caption(), "");
    EXPECT_EQ(f.stx_Blocke->Caption(), "");
    EXPECT_TRUE(AllVisible({f.Label29, f.Label30, f.Label31, f.Label32, f.Label39, f.Label40, f.Label41}));
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Empfanger2);

    w.TypeD("237");
    w.Click("btn_Entschlusseln");
    w.Click("btn_Klartext");
    EXPECT_EQ(f.lblDechiffre->Caption(), "");
    EXPECT_TRUE(f.mem_Klartext2->Visible());
    EXPECT_EQ(f.mem_Klartext2->Text(), "");
    EXPECT_TRUE(AllVisible({f.Label43, f.Label44, f.Label45, f.Label46, f.Label47, f.Label48, f.Label49}));
    EXPECT_EQ(w.EnabledStepControls(), std::vector<std::string>());
    EXPECT_EQ(w.Failures(), std::vector<std::string>());
}

TEST_P(WalkThroughMemoKeysTest, LineBreakCountsTwoAndComesBackAsTwoMarks)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.TypeText("ab");
    w.Key("Enter");
    w.Type("cd");
    EXPECT_EQ(f.lblzaehler->Caption(), "6");

    w.Send();
    EXPECT_EQ(f.lblBlock->Caption(), " 10 11 99 99 12 13");
    w.TypeD("237");
    w.Click("btn_Entschlusseln");
    w.Click("btn_Klartext");
    EXPECT_EQ(f.mem_Klartext2->Text(), "ab##cd");
    EXPECT_EQ(w.Failures(), std::vector<std::string>());
}

TEST_P(WalkThroughTest, FourHundredCharactersFillEveryTable)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    const std::string text = Letters('a', MaxBlocks);
    WalkToDecryption(w, text, "237");
    EXPECT_EQ(f.lblzaehler->Caption(), "400");
    w.Click("btn_Entschlusseln");
    w.Click("btn_Klartext");

    const DemoState& demo = w.Demo();
    EXPECT_EQ(demo.ChainLength, 800);
    const std::vector<std::string> cipher = Numbers(f.lblCiffre->Caption());
    ASSERT_EQ(cipher.size(), MaxBlocks);
    EXPECT_EQ(Numbers(f.stx_Blocke->Caption()), cipher);
    EXPECT_EQ(Numbers(f.lblBlock->Caption()).size(), MaxBlocks);
    for (std::size_t i = 0; i < MaxBlocks; ++i) {
        const int code = 10 + static_cast<int>(i % 26);
        EXPECT_EQ(demo.Blocks[i], code) << "block " << i;
        EXPECT_EQ(demo.CipherBlocks[i], std::stoi(cipher[i])) << "block " << i;
        EXPECT_EQ(demo.PlainBlocks[i], code) << "block " << i;
    }
    EXPECT_EQ(f.mem_Klartext2->Text(), text);
    EXPECT_EQ(w.Failures(), std::vector<std::string>());
}

TEST_P(WalkThroughTest, ContactAfterEncodeFailsOnTheFocusAndTheWalkGoesOn)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    w.ChooseKey(Index23, Index29, 13);
    w.ShowPage(1);
    w.Click("memo_Klartext");
    w.Type("Hallo Welt!");
    w.Click("btn_Dezimalblock");
    w.ShowPage(0);

    w.Click("btn_Kontakt");
    EXPECT_EQ(w.Failures(),
              std::vector<std::string>{"Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten."});
    EXPECT_FALSE(f.btn_Kontakt->Enabled());
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tab_Absender);

    w.Click("btn_Teilen");
    EXPECT_EQ(f.lblBlock->Caption(), HalloWeltBlocks);
    EXPECT_EQ(w.Failures().size(), 1U);
}
