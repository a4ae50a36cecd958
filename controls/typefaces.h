// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <array>

// The two typefaces the window and its failure box are designed in, each
// followed by the ones that stand in for it where it is not installed. The
// page carries the fonts that the declared FontSpecs need (faces/web/make_shell.py).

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
