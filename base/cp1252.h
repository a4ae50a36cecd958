// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1252 byte <-> Unicode. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control with the
// same number, so every byte survives a round trip.
[[nodiscard]] char32_t Cp1252ToUnicode(unsigned char byte);

// The byte for a character, or nullopt when Windows-1252 cannot hold it.
[[nodiscard]] std::optional<unsigned char> UnicodeToCp1252(char32_t character);

[[nodiscard]] std::string Cp1252ToUtf8(std::string_view cp1252Text);

// nullopt when the text is no valid UTF-8 or holds a character that
// Windows-1252 cannot hold.
[[nodiscard]] std::optional<std::string> Utf8ToCp1252(std::string_view utf8Text);

// The characters of a UTF-8 text that Windows-1252 can hold; the others, and
// bytes that are no valid UTF-8, are left out.
[[nodiscard]] std::string HeldCp1252(std::string_view utf8Text);
