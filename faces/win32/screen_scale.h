// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <windows.h>

// The window's positions, sizes and font heights are pixels at 96 dpi. On a
// screen of another density the window font's height is scaled by the ratio
// of the densities, and then every length by the ratio of that font's line
// height to 13 pixels, its line height at 96 dpi.
class ScreenScale {
public:
    // The scale of a screen of that density for a window of that font; by
    // the ratio of the densities alone while the window has no font.
    static void Set(UINT dpi, const FontSpec* windowFont);
    [[nodiscard]] static UINT Dpi();

    [[nodiscard]] static int Scaled(int length);
    [[nodiscard]] static int Unscaled(int length);
    [[nodiscard]] static RECT Scaled(const Box& box);
};
