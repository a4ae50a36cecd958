// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demo/tests/demo_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// A face the window's tests run on: its name and the maker of its window driver.
struct WindowFace {
    const char* name;
    std::unique_ptr<WindowDriver> (*makeDriver)();
};

inline void PrintTo(const WindowFace& face, std::ostream* out)
{
    *out << face.name;
}

// A test of the program's window that runs on each face the build has: the
// face's file instantiates it.
class WindowTest : public testing::TestWithParam<WindowFace> {
protected:
    // A fresh window on the test's face, as at start-up.
    [[nodiscard]] DemoWindow NewWindow() const { return DemoWindow(GetParam().makeDriver()); }
};

// A message walked through the window from the key to the decoded text.
class WalkThroughTest : public WindowTest {};
// The same with the memo's own keys, Backspace and Enter, which only a
// toolkit's text field takes: the controls offer them no command yet.
class WalkThroughMemoKeysTest : public WindowTest {};
// The start state after start-up and after "&Neu" at any point of a walk-through.
class ResetTest : public WindowTest {};
// The same by the accelerator of "&Neu", which the fake face's driver does not press yet.
class ResetAcceleratorTest : public WindowTest {};
