// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/memo_text.h"

namespace {

constexpr std::string_view CrLf = "\r\n";

// The number of bytes of the line break that starts at position, or 0.
[[nodiscard]] std::size_t LineBreakAt(std::string_view text, std::size_t position)
{
    if (text[position] == '\n') {
        return 1;
    }
    if (text[position] != '\r') {
        return 0;
    }
    return text.substr(position, CrLf.size()) == CrLf ? 2 : 1;
}

} // namespace

std::string WithCrLfLineBreaks(std::string_view text)
{
    // Most texts have none; two vectorised searches say so faster than
    // find_first_of, which looks each character up in the set.
    if (text.find('\n') == std::string_view::npos && text.find('\r') == std::string_view::npos) {
        return std::string(text);
    }
    std::string held;
    held.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t lineBreak = text.find_first_of(CrLf); lineBreak != std::string_view::npos;
         lineBreak = text.find_first_of(CrLf, start)) {
        held.append(text, start, lineBreak - start);
        held += CrLf;
        start = lineBreak + LineBreakAt(text, lineBreak);
    }
    held.append(text, start);
    return held;
}

std::string WithLfLineBreaks(std::string_view heldText)
{
    std::string lines;
    lines.reserve(heldText.size());
    std::size_t start = 0;
    for (std::size_t lineBreak = heldText.find(CrLf); lineBreak != std::string_view::npos;
         lineBreak = heldText.find(CrLf, start)) {
        lines.append(heldText, start, lineBreak - start);
        lines += '\n';
        start = lineBreak + CrLf.size();
    }
    lines.append(heldText, start);
    return lines;
}

std::size_t CountedLength(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t lineBreak = LineBreakAt(text, position);
        // A line break of any form counts as "\r\n".
        length += lineBreak > 0 ? CrLf.size() : 1;
        position += lineBreak > 0 ? lineBreak : 1;
    }
    return length;
}

std::size_t ShownPosition(std::string_view heldText, std::size_t at)
{
    std::size_t shown = 0;
    for (std::size_t position = 0; position < at; position = NextPosition(heldText, position)) {
        ++shown;
    }
    return shown;
}

std::size_t HeldPosition(std::string_view heldText, std::size_t shown)
{
    std::size_t at = 0;
    for (; shown > 0 && at < heldText.size(); --shown) {
        at = NextPosition(heldText, at);
    }
    return at;
}

std::size_t NextPosition(std::string_view heldText, std::size_t at)
{
    if (at >= heldText.size()) {
        return heldText.size();
    }
    return heldText.substr(at, CrLf.size()) == CrLf ? at + CrLf.size() : at + 1;
}

std::size_t PreviousPosition(std::string_view heldText, std::size_t at)
{
    if (at == 0) {
        return 0;
    }
    return at >= CrLf.size() && heldText.substr(at - CrLf.size(), CrLf.size()) == CrLf ? at - CrLf.size() : at - 1;
}

std::string FittingText(std::string_view accepted, std::size_t keptLength, int maxLength)
{
    std::string inserted(accepted);
    if (maxLength <= 0) {
        return inserted;
    }
    const auto limit = static_cast<std::size_t>(maxLength);
    std::size_t room = limit > keptLength ? limit - keptLength : 0;
    if (room >= inserted.size()) {
        return inserted;
    }
    // Every line break is "\r\n", counted as its two bytes; one that
    // does not fit whole is left out whole.
    if (room > 0 && inserted[room - 1] == '\r') {
        --room;
    }
    inserted.resize(room);
    return inserted;
}
