// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_acceptance.h"

#include "base/canonical_composition.h"
#include "base/cp1252.h"
#include "base/utf8.h"

#include <cstddef>
#include <optional>

namespace {

constexpr char32_t LineSeparator = U'\u2028';
constexpr char32_t ParagraphSeparator = U'\u2029';

[[nodiscard]] std::u32string Composed(std::string_view utf8Text)
{
    return CanonicallyComposed(DecodeUtf8(utf8Text).codePoints);
}

[[nodiscard]] bool IsLineBreak(char32_t codePoint)
{
    return codePoint == U'\r' || codePoint == U'\n' || codePoint == LineSeparator || codePoint == ParagraphSeparator;
}

// A control character that shows nothing: C0 but the tab, DEL and C1.
[[nodiscard]] bool IsHiddenControl(char32_t codePoint)
{
    return (codePoint < U' ' && codePoint != U'\t') || (codePoint >= U'\x7F' && codePoint <= U'\x9F');
}

// Counts as a character Windows-1252 holds; else it is left out.
[[nodiscard]] bool IsHeld(char32_t codePoint)
{
    return UnicodeToCp1252(codePoint) && !IsHiddenControl(codePoint);
}

[[nodiscard]] std::string HeldText(std::u32string_view composed, LineBreaks lineBreaks)
{
    std::string held;
    held.reserve(composed.size());
    for (std::size_t position = 0; position < composed.size(); ++position) {
        const char32_t codePoint = composed[position];
        if (IsLineBreak(codePoint)) {
            const bool crLf = codePoint == U'\r' && position + 1 < composed.size() && composed[position + 1] == U'\n';
            position += crLf ? 1 : 0;
            held += lineBreaks == LineBreaks::AsCrLf ? "\r\n" : "";
        } else if (IsHeld(codePoint)) {
            held += static_cast<char>(*UnicodeToCp1252(codePoint));
        }
    }
    return held;
}

} // namespace

std::string Accepted(std::string_view utf8Input, LineBreaks lineBreaks)
{
    return HeldText(Composed(utf8Input), lineBreaks);
}

AcceptedInsertion AcceptedInput(std::string_view utf8Input, std::string_view utf8CharacterBefore, LineBreaks lineBreaks)
{
    const std::u32string before = DecodeUtf8(utf8CharacterBefore).codePoints;
    if (before.size() == 1) {
        const std::u32string joined = Composed(std::string(utf8CharacterBefore) + std::string(utf8Input));
        const bool composedWithBefore = !joined.empty() && joined.front() != before.front();
        if (composedWithBefore && IsHeld(joined.front())) {
            return {HeldText(joined, lineBreaks), true};
        }
    }
    return {Accepted(utf8Input, lineBreaks), false};
}
