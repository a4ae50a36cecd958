// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/screen_scale.h"

#include "faces/win32/font_cache.h"

namespace {

// Holds the current screen density and a scale as a fraction, which Set replaces and the
// conversions read. The whole program shares these values, so windows placed earlier must be
// placed again after Set.
constexpr int DesignedDpi = 96;
// The window font's line height at 96 dpi.
constexpr int DesignedLineHeight = 13;

UINT currentDpi = DesignedDpi;
// A length on the screen is this many times a designed one.
int scaleNumerator = 1;
int scaleDenominator = 1;

} // namespace

void ScreenScale::Set(UINT dpi, const FontSpec* windowFont)
{
    currentDpi = dpi;
    if (dpi == DesignedDpi || windowFont == nullptr) {
        scaleNumerator = static_cast<int>(dpi);
        scaleDenominator = DesignedDpi;
        return;
    }
    // At 144 dpi a pixelHeight of 12 becomes 18. If that font's line height is 20, the scale is
    // 20/13 and a length of 100 becomes 154.
    HFONT const font = MakeFont(*windowFont, MulDiv(windowFont->pixelHeight, static_cast<int>(dpi), DesignedDpi));
    scaleNumerator = LineHeight(font);
    scaleDenominator = DesignedLineHeight;
    DeleteObject(font);
}

UINT ScreenScale::Dpi()
{
    return currentDpi;
}

int ScreenScale::Scaled(int length)
{
    return MulDiv(length, scaleNumerator, scaleDenominator);
}

int ScreenScale::Unscaled(int length)
{
    return MulDiv(length, scaleDenominator, scaleNumerator);
}

RECT ScreenScale::Scaled(const Box& box)
{
    const int left = Scaled(box.left);
    const int top = Scaled(box.top);
    return {left, top, left + Scaled(box.width), top + Scaled(box.height)};
}
