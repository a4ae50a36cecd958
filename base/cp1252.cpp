// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte equals its code point.
constexpr std::array<char32_t, 32> HighControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};
constexpr unsigned char HighControlStart = 0x80;
constexpr unsigned char HighControlEnd = 0x9F;
constexpr char32_t LastUnicode = 0x10FFFF;

void AppendUtf8(std::string& out, char32_t character)
{
    const auto unit = [](std::uint32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    const std::uint32_t c = character;
    if (c < 0x80U) {
        out += unit(c);
    } else if (c < 0x800U) {
        out += unit(0xC0U | (c >> 6U));
        out += unit(0x80U | (c & 0x3FU));
    } else if (c < 0x10000U) {
        out += unit(0xE0U | (c >> 12U));
        out += unit(0x80U | ((c >> 6U) & 0x3FU));
        out += unit(0x80U | (c & 0x3FU));
    } else {
        out += unit(0xF0U | (c >> 18U));
        out += unit(0x80U | ((c >> 12U) & 0x3FU));
        out += unit(0x80U | ((c >> 6U) & 0x3FU));
        out += unit(0x80U | (c & 0x3FU));
    }
}

// Decodes the character starting at text[pos] and advances pos; nullopt for
// malformed, overlong or surrogate sequences.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80U)
        return lead;

    std::size_t continuationCount = 0;
    std::uint32_t value = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        continuationCount = 1;
        value = lead & 0x1FU;
        smallest = 0x80U;
    } else if ((lead & 0xF0U) == 0xE0U) {
        continuationCount = 2;
        value = lead & 0x0FU;
        smallest = 0x800U;
    } else if ((lead & 0xF8U) == 0xF0U) {
        continuationCount = 3;
        value = lead & 0x07U;
        smallest = 0x10000U;
    } else {
        return std::nullopt;
    }

    for (std::size_t i = 0; i < continuationCount; ++i) {
        if (pos == text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0U) != 0x80U)
            return std::nullopt;
        value = (value << 6U) | (next & 0x3FU);
    }
    const bool surrogate = value >= 0xD800U && value <= 0xDFFFU;
    if (value < smallest || value > LastUnicode || surrogate)
        return std::nullopt;
    return value;
}

} // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    if (byte >= HighControlStart && byte <= HighControlEnd)
        return HighControlRange[static_cast<std::size_t>(byte - HighControlStart)];
    return byte;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t character)
{
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == character)
            return static_cast<unsigned char>(HighControlStart + i);
    }
    const bool sameAsByte = character <= 0xFFU && (character < HighControlStart || character > HighControlEnd);
    if (sameAsByte)
        return static_cast<unsigned char>(character);
    return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view cp1252Text)
{
    std::string out;
    out.reserve(cp1252Text.size());
    for (const char ch : cp1252Text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8Text)
{
    std::string out;
    out.reserve(utf8Text.size());
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        const std::optional<char32_t> character = NextUtf8(utf8Text, pos);
        if (!character)
            return std::nullopt;
        const std::optional<unsigned char> byte = UnicodeToCp1252(*character);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string HeldCp1252(std::string_view utf8Text)
{
    std::string out;
    out.reserve(utf8Text.size());
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        const std::optional<char32_t> character = NextUtf8(utf8Text, pos);
        if (const std::optional<unsigned char> byte = character ? UnicodeToCp1252(*character) : std::nullopt)
            out += static_cast<char>(*byte);
    }
    return out;
}
