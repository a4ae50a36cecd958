// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/utf8.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// Converts UTF-8 text to code points and back. DecodeUtf8 calls NextUtf8 until the text is used
// up, and both share the position that NextUtf8 advances; a bad sequence sets a flag and decoding
// goes on behind it. AppendUtf8 works the other way and checks nothing, so its caller must pass a
// valid code point.
constexpr char32_t LastUnicode = 0x10FFFF;

// Decodes the character starting at text[pos] and advances pos past it; nullopt
// for malformed, overlong or surrogate sequences.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos)
{
    // Needs pos below text.size(). The lead byte is consumed before any check, so the loop in
    // DecodeUtf8 moves on even over bad input.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80U)
        return lead;

    std::size_t continuationCount = 0;
    std::uint32_t value = 0;
    // The lowest value that needs this length; anything below is overlong, as C0 80, which would
    // give 0.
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
        // A stray continuation byte (80 to BF) or a lead of F8 and above.
        return std::nullopt;
    }

    for (std::size_t i = 0; i < continuationCount; ++i) {
        // A byte that continues no sequence begins the next character.
        if (pos == text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0U) != 0x80U)
            return std::nullopt;
        // Six bits a byte: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6U) | (static_cast<unsigned char>(text[pos++]) & 0x3FU);
    }
    const bool surrogate = value >= 0xD800U && value <= 0xDFFFU;
    if (value < smallest || value > LastUnicode || surrogate)
        return std::nullopt;
    return value;
}

} // namespace

void AppendUtf8(std::string& out, char32_t codePoint)
{
    const auto unit = [](std::uint32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    const std::uint32_t c = codePoint;
    if (c < 0x80U) {
        out += unit(c);
    } else if (c < 0x800U) {
        // U+00FC becomes C3 BC: 0xFC >> 6 is 3, and the low six bits are 0x3C.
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

DecodedUtf8 DecodeUtf8(std::string_view utf8Text)
{
    DecodedUtf8 decoded;
    // A code point takes at least one byte, so the byte count is enough room.
    decoded.codePoints.reserve(utf8Text.size());
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        if (const std::optional<char32_t> codePoint = NextUtf8(utf8Text, pos)) {
            decoded.codePoints += *codePoint;
        } else {
            decoded.malformed = true;
        }
    }
    return decoded;
}
