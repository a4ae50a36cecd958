// SPDX-License-Identifier: GPL-3.0-or-later
// What only the Windows face shows of the window: the system's message box
// as the failure box.

#include "controls/tapplication.h"
#include "tests/scenarios/win32_window_driver.h"
#include "ui/tform1.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Win32WindowTest, AFailureIsShownInTheSystemsMessageBoxWithTheApplicationTitle)
{
    Win32WindowDriver window;
    window.Click("btn_pqEn");
    window.Click("btn_Kontakt");
    window.Type("Hallo");
    for (const char* step : {"btn_Dezimalblock", "btn_Teilen", "btn_Verschlusseln", "btn_Senden", "edtD2"})
        window.Click(step);
    window.Type("5");
    window.Click("btn_Entschlusseln");

    const std::vector<FailureBoxWatch::Box> boxes = window.TakeFailureBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, TApplication::Instance().Title());
    EXPECT_EQ(boxes[0].text, "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.");
    EXPECT_TRUE(boxes[0].withIcon);
    EXPECT_TRUE(boxes[0].onlyOk);
    EXPECT_EQ(window.FocusName(), "edtD2");
}

} // namespace
