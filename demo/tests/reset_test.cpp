// SPDX-License-Identifier: GPL-3.0-or-later
// The start state after start-up and after "&Neu" at any point of a walk-through.

#include "demo/tests/window_test.h"

#include "base/cp1252.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tstatictext.h"
#include "demo/demo_state.h"
#include "ui/tform1.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The steps of one walk-through as a user takes them, with p = 23, q = 29, E = 13.
const std::vector<std::function<void(DemoWindow&)>>& WalkThroughSteps()
{
    static const std::vector<std::function<void(DemoWindow&)>> steps{
        [](DemoWindow& w) { w.ChooseKey(8, 9, 13); },
        [](DemoWindow& w) { w.Click("btn_Kontakt"); },
        [](DemoWindow& w) { w.Type("Hallo Welt!"); },
        [](DemoWindow& w) { w.Click("btn_Dezimalblock"); },
        [](DemoWindow& w) { w.Click("btn_Teilen"); },
        [](DemoWindow& w) { w.Click("btn_Verschlusseln"); },
        [](DemoWindow& w) { w.Click("btn_Senden"); },
        [](DemoWindow& w) { w.TypeD("237"); },
        [](DemoWindow& w) { w.Click("btn_Entschlusseln"); },
        [](DemoWindow& w) { w.Click("btn_Klartext"); },
    };
    return steps;
}

// b^e mod n by repeated multiplication, to check the window's lists against.
[[nodiscard]] std::int64_t PowerModulo(std::int64_t b, int e, std::int64_t n)
{
    std::int64_t r = 1;
    for (int i = 0; i < e; ++i)
        r = r * b % n;
    return r;
}

[[nodiscard]] std::string BlockList(const std::vector<std::int64_t>& values)
{
    std::string list;
    for (const std::int64_t value : values)
        list += " " + std::to_string(value);
    return list;
}

// The walk-through's steps up to the one that enables the D field, and one digit
// typed there: the field's check would refuse to let the focus go.
void TypeUncheckedDigit(DemoWindow& w)
{
    for (const auto& step : WalkThroughSteps()) {
        if (w.Form().edtD2->Enabled())
            break;
        step(w);
    }
    w.TypeD("1");
}

const std::string Refusal =
    "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.";

} // namespace

TEST_P(ResetTest, StartUpShowsPageOneInTheStartState)
{
    DemoWindow w = NewWindow();
    EXPECT_EQ(w.StartStateDifferences(), std::vector<std::string>());
    EXPECT_EQ(w.Failures(), std::vector<std::string>());
}

TEST_P(ResetTest, NewLeadsToTheStartStateAndANewWalkThrough)
{
    for (std::size_t stepsTaken = 0; stepsTaken <= WalkThroughSteps().size(); ++stepsTaken) {
        const int pageInFront = static_cast<int>(stepsTaken % 4);
        SCOPED_TRACE("after " + std::to_string(stepsTaken) + " steps, page " + std::to_string(pageInFront + 1));
        DemoWindow w = NewWindow();
        const TForm1& f = w.Form();
        for (std::size_t step = 0; step < stepsTaken; ++step)
            WalkThroughSteps()[step](w);
        w.ShowPage(pageInFront);
        w.New();
        EXPECT_EQ(w.StartStateDifferences(), std::vector<std::string>());

        // A second walk-through with another key (p = 41, q = 37, E = 11, D = 131)
        // shows only its own values.
        w.ChooseKey(12, 11, 11);
        EXPECT_EQ(f.lblD->Caption(), "131");
        w.TypeText("Tür 7");
        w.Send();
        const std::vector<std::int64_t> blocks{55, 94, 27, 72, 69};
        std::vector<std::int64_t> cipher(blocks.size());
        std::transform(blocks.begin(), blocks.end(), cipher.begin(),
                       [](std::int64_t block) { return PowerModulo(block, 11, 1517); });
        EXPECT_EQ(f.lblCode->Caption(), "5594277269");
        EXPECT_EQ(f.lblBlock->Caption(), BlockList(blocks));
        EXPECT_EQ(f.lblCiffre->Caption(), BlockList(cipher));
        EXPECT_EQ(f.stx_Blocke->Caption(), BlockList(cipher));
        w.TypeD("131");
        w.Click("btn_Entschlusseln");
        w.Click("btn_Klartext");
        EXPECT_EQ(f.lblDechiffre->Caption(), BlockList(blocks));
        EXPECT_EQ(w.Demo().ReceiverChain, "5594277269");
        EXPECT_EQ(Cp1252ToUtf8(f.mem_Klartext2->Text()), "Tür 7");
        EXPECT_EQ(w.Failures(), std::vector<std::string>());
    }
}

TEST_P(ResetTest, AClickOnNewCannotTakeTheFocusFromAnUncheckedDigit)
{
    DemoWindow w = NewWindow();
    const TForm1& f = w.Form();
    TypeUncheckedDigit(w);
    EXPECT_EQ(w.FocusName(), "edtD2");
    EXPECT_TRUE(f.edtD2->Modified());

    w.New();
    EXPECT_EQ(w.Failures(), std::vector<std::string>{Refusal});
    EXPECT_TRUE(f.edtD2->Enabled());
    EXPECT_EQ(w.FocusName(), "edtD2");
}

TEST_P(ResetAcceleratorTest, AltNResetsAtOnceAndDropsAnUncheckedDigit)
{
    DemoWindow w = NewWindow();
    TypeUncheckedDigit(w);
    w.New();
    ASSERT_EQ(w.Failures(), std::vector<std::string>{Refusal});

    // The accelerator runs the reset at once, which drops the field's unchecked change.
    w.Key("Alt+N");
    EXPECT_EQ(w.StartStateDifferences(), std::vector<std::string>());
    EXPECT_EQ(w.Failures(), std::vector<std::string>{Refusal});
}
