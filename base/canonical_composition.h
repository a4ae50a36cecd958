// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text in Unicode Normalization Form C: decomposed, its combining marks
// in canonical order, and composed again, so that "u" followed by a
// combining diaeresis becomes one "ü". Hangul syllables stay as they are.
[[nodiscard]] std::u32string CanonicallyComposed(std::u32string_view text);
