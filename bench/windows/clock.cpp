// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <windows.h>

double MillisecondsNow()
{
    // Queried once, at the first call, as the frequency stays fixed while the system runs;
    // 10,000,000 ticks a second give 10,000 per ms.
    static const double ticksPerMillisecond = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMillisecond;
}
