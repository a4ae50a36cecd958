// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What asks the focus to leave the control that holds it; it decides what a refusal does.
enum class FocusRequest {
    // A mouse press, Tab, Enter or a page change by the user: a refusal is
    // shown in the failure box and the input that asked is dropped.
    ByUser,
    // SetFocus in a step: a refusal ends the step with the control's failure,
    // which the dispatch of the step shows.
    BySetFocus,
    // A page change made by a step never fails: the control drops the change
    // it would refuse, as Esc would, and lets the focus go.
    ByPageChangeOfAStep,
};

// The one place where a control may refuse to give up the focus. Asks the
// focused widget, if it is one of our controls, whether the focus may leave
// it, and reports a refusal as the request wants it. Returns false when the
// control refused; the focus then stays where it is.
[[nodiscard]] bool FocusMayLeave(QWidget* focused, FocusRequest request);
