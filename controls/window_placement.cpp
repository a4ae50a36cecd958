// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/window_placement.h"

#include <algorithm>

int CentredStart(int length, int spanStart, int spanLength)
{
    return spanStart + std::max(0, (spanLength - length) / 2);
}

Point CentredInArea(Box frame, Box available)
{
    return {CentredStart(frame.width, available.left, available.width),
            CentredStart(frame.height, available.top, available.height)};
}
