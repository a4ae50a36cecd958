// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

// The start of a length centred in a span, on whole pixels, or the span's
// start where the length does not fit.
[[nodiscard]] int CentredStart(int length, int spanStart, int spanLength);

// Where a window's frame goes when it is first shown: centred in the screen's
// available area (without panels and docks). Where it is wider or taller than
// that area, its left or top edge lies on the area's, so that the title bar and
// the top-left corner stay on the screen and only the rest runs past.
[[nodiscard]] Point CentredInArea(Box frame, Box available);
