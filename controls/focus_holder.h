// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the focus came to a control. A return (from another window, such as
// the failure box of a refusal, or from a menu) is no move into it.
enum class FocusArrival { MovedIn, Returned };

// What brought the focus: the window's own moves name theirs, a face names
// its toolkit's. A one-line field selects its text when the focus moves into
// it by anything but a mouse press.
enum class FocusCause {
    Tab,
    ShiftTab,
    Click,
    // A step's SetFocus, a page change or the start of the program.
    Step,
    // The window came to the front again, or the toolkit moved the focus on its own.
    WindowActivated,
    FailureBoxClosed,
};

// A control that can hold the keyboard focus. Only FocusMayLeave asks it
// before the focus leaves; a control that never refuses keeps the defaults.
class FocusHolder {
public:
    virtual ~FocusHolder() = default;

    // Throws the control's failure when it refuses to let the focus go.
    virtual void CheckFocusExit() {}
    // Drops whatever would make the control refuse, without a word.
    virtual void DiscardRefusedChange() {}
    // The focus has come to the control, in the way TControl::FocusArrived decided.
    virtual void TookFocus(FocusArrival /*arrival*/, FocusCause /*cause*/) {}

protected:
    FocusHolder() = default;
    FocusHolder(const FocusHolder&) = default;
    FocusHolder& operator=(const FocusHolder&) = default;
};
