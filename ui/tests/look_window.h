// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "demo/demo_state.h"
#include "base/random_source.h"


class TForm1;
class TLabel;

// The main window as the program builds it, shown on the offscreen screen.
class LookWindow {
public:
    LookWindow();

    [[nodiscard]] TForm1& Form() { return form_; }
    // A label of the window by its name; fails the running test when there is none.
    [[nodiscard]] TLabel& Label(const char* name);

private:
    ClockRandomSource random_;
    DemoState state_;
    TForm1& form_;
};
