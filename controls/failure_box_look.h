// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/typefaces.h"

// How the failure box looks on every face: the error sign left of the text,
// one OK button centred below. Lengths are pixels at 96 dpi.

// Its text, in the window's Verdana at 12 pixels.
inline constexpr FontSpec FailureBoxFont{VerdanaFamilies, 12};
// Its title, where a face draws the title itself.
inline constexpr FontSpec FailureBoxTitleFont{VerdanaFamilies, 12, true};

struct FailureBoxLayout {
    // Around the sign and the text.
    int margin;
    // Between the sign and the text.
    int signGap;
    // The widest a line of the text grows before it wraps.
    int textWidth;
    // The least width of the OK button, and the room below it.
    int buttonWidth;
    int buttonMargin;
};

inline constexpr FailureBoxLayout FailureBox{16, 18, 370, 75, 12};
