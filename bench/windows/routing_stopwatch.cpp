// SPDX-License-Identifier: GPL-3.0-or-later
#include "routing_stopwatch.h"

#include "clock.h"

#include "faces/win32/input_routing.h"

#include <utility>

namespace {

[[nodiscard]] bool RunsHandler(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

[[nodiscard]] bool Paints(UINT message)
{
    return message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND || message == WM_SYNCPAINT;
}

} // namespace

void RoutingStopwatch::Route(MSG& message)
{
    // Read before the routing, which may change the message.
    const UINT kind = message.message;
    const double start = MillisecondsNow();
    RouteMessage(message);
    // Whatever runs inside the routing counts towards this message, so a repaint that a handler
    // forces at once adds to program, not painting.
    const double spent = MillisecondsNow() - start;
    // Other kinds add to neither sum; TimeAction in window_steps.cpp finds their time in the rest.
    if (RunsHandler(kind))
        times_.program += spent;
    else if (Paints(kind))
        times_.painting += spent;
}

void RoutingStopwatch::Restart()
{
    times_ = RoutedTimes{};
}

RoutedTimes RoutingStopwatch::Take()
{
    // Hands out the sums and zeroes them in one step.
    return std::exchange(times_, RoutedTimes{});
}
