// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16; the controls hold Windows-1252 and hear UTF-8.

[[nodiscard]] std::wstring WideFromUtf8(std::string_view utf8Text);
[[nodiscard]] std::string Utf8FromWide(std::wstring_view wideText);
// Each byte one UTF-16 unit, so that positions in the text stay the same.
[[nodiscard]] std::wstring WideFromCp1252(std::string_view cp1252Text);
