// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1252.h"

#include "base/utf8.h"

#include <array>
#include <cstddef>

namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte equals its code point.
constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};
// The range has 32 bytes, one for each entry of HighControlRange.
constexpr unsigned char HighControlStart = 0x80;
constexpr unsigned char HighControlEnd = 0x9F;

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Byte 0x80 takes entry 0, U+20AC, and byte 0x9F takes entry 31, U+0178.
    if (byte >= HighControlStart && byte <= HighControlEnd)
        return HighControlRange[static_cast<std::size_t>(byte - HighControlStart)];
    return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t character)
{
    // The table comes first, since it also holds the five controls that keep their own number,
    // such as U+0081.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character)
            return static_cast<unsigned char>(HighControlStart + i);
    }
    // A character from U+0080 to U+009F that the loop did not find has no byte: 0x80 already
    // stands for the euro sign. The upper limit keeps the cast from cutting U+0100 down to 0.
    const bool sameAsByte = character <= 0xFFU && (character < HighControlStart || character > HighControlEnd);
    if (sameAsByte)
        return static_cast<unsigned char>(character);
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view cp1252Text)
{
    std::string out;
    // A lower bound only; a byte can become up to three, as the euro sign does.
    out.reserve(cp1252Text.size());
    for (const char ch : cp1252Text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8Text)
{
    const DecodedUtf8 decoded = DecodeUtf8(utf8Text);
    std::string out;
    out.reserve(decoded.codePoints.size());
    for (const char32_t codePoint : decoded.codePoints) {
        const std::optional<unsigned char> byte = UnicodeToCp1252(codePoint);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    // Malformed input refuses the whole text, even if each decoded character has a byte.
    if (decoded.malformed)
        return std::nullopt;
    return out;
}

std::string HeldCp1252(std::string_view utf8Text)
{
    std::string out;
    out.reserve(utf8Text.size());
    // The loop keeps the temporary result alive through its member codePoints. The malformed flag
    // is not read, so damaged text still yields its readable characters.
    for (const char32_t codePoint : DecodeUtf8(utf8Text).codePoints) {
        if (const std::optional<unsigned char> byte = UnicodeToCp1252(codePoint))
            out += static_cast<char>(*byte);
    }
    return out;
}
