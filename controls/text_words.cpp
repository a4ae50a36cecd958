// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_words.h"

#include "controls/memo_text.h"

namespace {

enum class Kind { Blank, LineBreak, Word };

[[nodiscard]] Kind KindOf(char character)
{
    if (character == ' ' || character == '\t') {
        return Kind::Blank;
    }
    return character == '\r' || character == '\n' ? Kind::LineBreak : Kind::Word;
}

} // namespace

std::size_t NextWordStart(std::string_view text, std::size_t at)
{
    if (at < text.size() && KindOf(text[at]) == Kind::LineBreak) {
        return NextPosition(text, at);
    }
    while (at < text.size() && KindOf(text[at]) == Kind::Word) {
        ++at;
    }
    while (at < text.size() && KindOf(text[at]) == Kind::Blank) {
        ++at;
    }
    return at;
}

std::size_t PreviousWordStart(std::string_view text, std::size_t at)
{
    if (at > 0 && KindOf(text[at - 1]) == Kind::LineBreak) {
        return PreviousPosition(text, at);
    }
    while (at > 0 && KindOf(text[at - 1]) == Kind::Blank) {
        --at;
    }
    while (at > 0 && KindOf(text[at - 1]) == Kind::Word) {
        --at;
    }
    return at;
}
