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

// The system's button-face colour (clBtnFace) as the desktop's default style
// has it: the window's background and that of its labels, frames and tabs.
inline constexpr Rgb ButtonFace{0xef, 0xef, 0xef};

// The system's window-text colour (clWindowText), black by default.
inline constexpr Rgb WindowTextColour{0x00, 0x00, 0x00};

// The text of a disabled control: greyed, yet 4.7 to 1 against the button
// face, so that it stays readable on a projector.
inline constexpr Rgb DisabledText{0x6a, 0x6a, 0x6a};

// The colour a text is drawn in. Red is a shade darker than the class
// library's pure red, whose small text on the button face would keep 3.5 to
// 1 only: this one keeps the 4.5 to 1 that WCAG asks, also on a projector.
[[nodiscard]] constexpr Rgb ColourOf(TextColour colour)
{
    switch (colour) {
    case TextColour::Black:
        return {0x00, 0x00, 0x00};
    case TextColour::Red:
        return {0xd8, 0x00, 0x00};
    case TextColour::Blue:
        return {0x00, 0x00, 0xff};
    case TextColour::WindowText:
        break;
    }
    return WindowTextColour;
}
