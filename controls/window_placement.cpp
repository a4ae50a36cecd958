// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/window_placement.h"

#include <algorithm>

namespace {

// The start of a length centred in a span, or the span's start where it does not fit.
int CentredStart(int length, int spanStart, int spanLength)
{
    return spanStart + std::max(0, (spanLength - length) / 2);
}

} // namespace

Point CentredInArea(Box frame, Box available)
{
    return {CentredStart(frame.width, available.left, available.width),
            CentredStart(frame.height, available.top, available.height)};
}
