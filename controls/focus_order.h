// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TControl;

// Where the keyboard focus may go and in which order Tab takes it there. The
// faces carry these answers out; none decides them on its own.

// A control of a kind that takes the focus, enabled and visible with every
// container around it, each page among them in front of its page control.
[[nodiscard]] bool CanTakeFocus(const TControl& control);

// The first control inside the container, in tab order, that can take the
// focus; nullptr when none can. A page brought to the front gives it the focus.
[[nodiscard]] TControl* FirstInTabOrder(const TControl& container);

// The control after from (before it, backwards) in the window's tab order
// that can take the focus, passing from the last to the first and back;
// from the window itself or from none, the first (or the last). nullptr when
// no control can take it. The tab order is the order the controls were built
// in, a container before the controls inside it; laying a control above its
// siblings does not change it.
[[nodiscard]] TControl* NextInTabOrder(const TControl& window, const TControl* from, bool forward);

// Where Tab (forward) or Shift+Tab moves the focus: the control holding it
// is asked first, and a refusal is shown and keeps it there. nullptr when the
// focus stays where it is.
[[nodiscard]] TControl* TabTarget(TControl& window, bool forward);

// What a mouse press or a tap does to the focus.
enum class PressOutcome {
    // What was pressed takes no focus from a press (a label, a frame, a
    // page's area, a disabled control, the window or anything around it): the
    // focus stays where it is and the control holding it is not asked. A press
    // on a tab is one on the page control, whose tab row takes the focus.
    FocusStays,
    // The pressed control takes the focus, or holds it already: the press goes on.
    FocusMoves,
    // The control holding the focus refused to let it go and showed why: the
    // press is dropped, with whatever click would follow it.
    Refused,
};

// The one rule for a press on pressed (nullptr: no control of the window)
// while focused holds the focus (nullptr: none of the window's controls).
[[nodiscard]] PressOutcome PressFocus(const TControl* pressed, TControl* focused);
