// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// How a control looks and where it sits, as plain data that every face reads.

// A box in the parent's client area, in pixels at 96 dpi.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

// A point in a parent's coordinates, in pixels.
struct Point {
    int x;
    int y;
};

// A font family and how much to narrow it (in percent), so that texts take
// about the designed widths.
struct FontFamily {
    const char* name;
    int stretch;
};

// A font: the first of the families that is at hand (the last where none
// is), its character height in pixels at 96 dpi, and its weight.
struct FontSpec {
    std::span<const FontFamily> families;
    int pixelHeight;
    bool bold = false;
};

// The colour of a text: the system's window-text colour, or a fixed one.
enum class TextColour { WindowText, Black, Red, Blue };

// How a control is placed in its parent: where it is put (alNone), or over
// the parent's whole client area, whatever size that takes (alClient).
enum class TAlign { alNone, alClient };

// The scroll bars a memo shows.
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A colour by its red, green and blue parts, 0 to 255 each.
struct Rgb {
    int red;
    int green;
    int blue;
};

// The text of a disabled control: greyed, yet 4.7 to 1 against the window's
// grey (#efefef), so that it stays readable on a projector.
inline constexpr Rgb DisabledText{0x6a, 0x6a, 0x6a};
