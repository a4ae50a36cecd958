// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <array>

// The two typefaces the window is designed in, each followed by the ones that
// stand in for it where it is not installed. The page carries the fonts these
// need (faces/web/make_shell.py) and sets its failure box in Verdana12.

// Verdana: DejaVu Sans comes from the same family of wide screen typefaces and
// sets the window's texts within about 2 % of Verdana's widths.
inline constexpr std::array VerdanaFamilies{FontFamily{"Verdana", 100}, FontFamily{"DejaVu Sans", 100}};

// MS Sans Serif is a narrow bitmap typeface. Liberation Sans at 11 pixels sets
// its longest lines up to 6 % wider, so it is narrowed; DejaVu Sans, which is
// always there, even more. With whole-pixel advances the widths change in
// steps: 93 % and 72 % lie well inside the steps at which the longest lines
// of the Extra page fit.
inline constexpr std::array MsSansSerifFamilies{FontFamily{"MS Sans Serif", 100},
                                                FontFamily{"Liberation Sans", 93}, FontFamily{"DejaVu Sans", 72}};

inline constexpr FontSpec Verdana11{VerdanaFamilies, 11};
inline constexpr FontSpec Verdana12{VerdanaFamilies, 12};
inline constexpr FontSpec Verdana13{VerdanaFamilies, 13};
inline constexpr FontSpec Verdana13Bold{VerdanaFamilies, 13, true};
// The window's own font.
inline constexpr FontSpec SansSerif11{MsSansSerifFamilies, 11};
inline constexpr FontSpec SansSerif13{MsSansSerifFamilies, 13};
