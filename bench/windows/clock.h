// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's high-resolution counter (QueryPerformanceCounter) in ms, from
// an arbitrary start; for the difference of two readings.
[[nodiscard]] double MillisecondsNow();
