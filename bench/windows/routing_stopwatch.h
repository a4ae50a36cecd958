// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The time the face spent on the messages of one action, in ms, by part.
struct RoutedTimes {
    // The button releases and key presses: the core's handlers they run and
    // the views brought up to date when the handlers end.
    double program = 0;
    // The paint messages the window system hands over after them.
    double painting = 0;
};

// Routes each message through the face (RouteMessage) and sums its time into
// its part; the other messages are timed by no part.
class RoutingStopwatch {
public:
    void Route(MSG& message);
    // Forgets the times summed so far.
    void Restart();
    // The sums since the last call, which then start again from zero.
    [[nodiscard]] RoutedTimes Take();

private:
    RoutedTimes times_;
};
