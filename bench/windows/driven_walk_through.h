// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

class ScenarioDriver;

// Drives the program's window through a walk-through as a user does, through
// a face's window driver: clicks on the step buttons, a paste into the memo,
// the digits of D typed into the field. Each action returns once the window
// has handled what it caused, its repaint included.
class DrivenWalkThrough {
public:
    enum class Step { Key, Contact, EnterText, Encode, Split, Encrypt, Send, EnterD, Decrypt, Decode };
    static constexpr std::array AllSteps{Step::Key, Step::Contact, Step::EnterText, Step::Encode,
                                         Step::Split, Step::Encrypt, Step::Send, Step::EnterD,
                                         Step::Decrypt, Step::Decode};

    // plainText (Windows-1252) is pasted into the memo, moved on by one
    // character at each paste after the first; d is typed into the D field.
    DrivenWalkThrough(ScenarioDriver& driver, std::string plainText, std::string d);

    // A click on "&Neu".
    void Reset();
    void Perform(Step step);
    // The reset, then every step before the given one.
    void PerformUpTo(Step step);
    // The reset, then every step.
    void PerformAll();

private:
    ScenarioDriver& driver_;
    std::string plainText_;
    std::string d_;
};
