// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FocusHolder;

// What asks the focus to leave the control that holds it; it decides what a refusal does.
enum class FocusRequest {
    // A mouse press, Tab, Enter or a page change by the user: a refusal is
    // shown in the failure box and the input that asked is dropped.
    ByUser,
    // SetFocus in a step: a refusal is thrown and ends the step, whose
    // dispatch shows it.
    BySetFocus,
    // A page change, disabling or hiding made by a step never fails: the
    // control drops the change it would refuse, as Esc would, and lets the focus go.
    ByStep,
};

// The one place where the control holding the focus (nullptr: none of ours)
// may refuse to give it up. Returns false only when a user's request was
// refused; the focus then stays where it is. With BySetFocus a refusal
// leaves by the exception instead.
[[nodiscard]] bool FocusMayLeave(FocusHolder* holder, FocusRequest request);
