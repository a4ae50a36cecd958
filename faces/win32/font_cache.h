// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <windows.h>

// The window's fonts as Windows' font objects: of the font's families the
// first that is installed, narrowed as the family asks.

// A new font object at that character height in pixels; the caller deletes it.
[[nodiscard]] HFONT MakeFont(const FontSpec& font, int pixelHeight);

// The font at the screen's scale, made once and kept for the program's life.
[[nodiscard]] HFONT SharedFont(const FontSpec& font);

// The height of a line of the font's text.
[[nodiscard]] int LineHeight(HFONT font);

// A device context of the screen's kind, kept for measuring texts, with a
// font selected into it for as long as it lives.
class MeasuringContext {
public:
    explicit MeasuringContext(HFONT font);
    ~MeasuringContext();
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    [[nodiscard]] HDC Get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ before_;
};
