// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/scenarios/scenario_driver.h"

class ScriptedRandomSource;
class TControl;
class TForm1;
struct DemoState;

// A face's driver of the program's window that also hands out the window,
// the walk-through's state and the scripted random source, for the tests
// that read them after the user's actions.
class WindowDriver : public ScenarioDriver {
public:
    [[nodiscard]] virtual TForm1& Form() = 0;
    [[nodiscard]] virtual DemoState& Demo() = 0;
    [[nodiscard]] virtual ScriptedRandomSource& Random() = 0;

    // What every face's window reads back alike: the core holds it.
    [[nodiscard]] std::string PageName() override;
    [[nodiscard]] std::string Text(const std::string& name) override;
    [[nodiscard]] Box Bounds(const std::string& name) override;

protected:
    // The control of that name in the window; fails the test for none.
    [[nodiscard]] TControl& Named(const std::string& name);
};
