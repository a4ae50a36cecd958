// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

// Where the lines of a caption start as a static control breaks it within
// a width, in the font selected into dc: at the caption's own line breaks,
// and after the blanks before a word that would pass the width; a word
// longer than the width is broken at its edge. The first line starts at 0.
[[nodiscard]] std::vector<std::size_t> LineStarts(HDC dc, std::wstring_view text, int width);
