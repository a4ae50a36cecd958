// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/walk_through_steps.h"

#include <string>

class ScenarioDriver;

// Drives the program's window through a walk-through as a user does, through
// a face's window driver: clicks on the step buttons, a paste into the memo,
// the digits of D typed into the field. Each action returns once the window
// has handled what it caused, its repaint included.
class DrivenWalkThrough final : public WalkThroughSteps {
public:
    // plainText (Windows-1252) is pasted into the memo, moved on by one
    // character at each paste after the first; d is typed into the D field.
    DrivenWalkThrough(ScenarioDriver& driver, std::string plainText, std::string d);

    void Reset() override;
    void Perform(Step step) override;

private:
    ScenarioDriver& driver_;
    std::string plainText_;
    std::string d_;
};
