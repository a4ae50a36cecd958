// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/typefaces.h"

// The window's fonts, in the typefaces it is designed in.

inline constexpr FontSpec Verdana11{VerdanaFamilies, 11};
inline constexpr FontSpec Verdana12{VerdanaFamilies, 12};
inline constexpr FontSpec Verdana13{VerdanaFamilies, 13};
inline constexpr FontSpec Verdana13Bold{VerdanaFamilies, 13, true};
// The window's own font.
inline constexpr FontSpec SansSerif11{MsSansSerifFamilies, 11};
inline constexpr FontSpec SansSerif13{MsSansSerifFamilies, 13};
