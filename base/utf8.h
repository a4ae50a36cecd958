// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The code points of a UTF-8 text; a malformed, overlong or surrogate
// sequence is left out and marks the text as malformed.
struct DecodedUtf8 {
    std::u32string codePoints;
    bool malformed = false;
};
[[nodiscard]] DecodedUtf8 DecodeUtf8(std::string_view utf8Text);

void AppendUtf8(std::string& out, char32_t codePoint);
