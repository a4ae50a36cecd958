// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the focus came to a control. A return (from another window, such as
// the failure box of a refusal, or from a menu) is no move into it.
enum class FocusArrival { MovedIn, Returned };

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
    virtual void TookFocus(FocusArrival /*arrival*/) {}

protected:
    FocusHolder() = default;
    FocusHolder(const FocusHolder&) = default;
    FocusHolder& operator=(const FocusHolder&) = default;
};
