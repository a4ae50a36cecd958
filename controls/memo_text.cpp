// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/memo_text.h"

#include <array>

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

// The bytes no text control takes: the C0 controls but the tab and the line
// breaks, DEL, and the five bytes Windows-1252 leaves unassigned.
constexpr std::array<bool, 256> Refused = [] {
    std::array<bool, 256> refused{};
    for (std::size_t byte = 0; byte < 0x20; ++byte) {
        refused[byte] = byte != '\t' && byte != '\n' && byte != '\r';
    }
    for (const std::size_t invisible : {0x7FU, 0x81U, 0x8DU, 0x8FU, 0x90U, 0x9DU}) {
        refused[invisible] = true;
    }
    return refused;
}();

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

std::string AcceptedUserText(std::string_view input)
{
    std::string accepted;
    accepted.reserve(input.size());
    for (std::size_t position = 0; position < input.size();) {
        const std::size_t lineBreak = LineBreakAt(input, position);
        if (lineBreak > 0) {
            accepted += CrLf;
            position += lineBreak;
            continue;
        }
        const char character = input[position++];
        if (!Refused[static_cast<unsigned char>(character)]) {
            accepted += character;
        }
    }
    return accepted;
}

std::string InsertedUserText(std::string_view input, std::size_t keptLength, int maxLength)
{
    std::string inserted = AcceptedUserText(input);
    if (maxLength <= 0) {
        return inserted;
    }
    const auto limit = static_cast<std::size_t>(maxLength);
    std::size_t room = limit > keptLength ? limit - keptLength : 0;
    if (room >= inserted.size()) {
        return inserted;
    }
    // Every line break is "\r\n" by now, counted as its two bytes; one that
    // does not fit whole is left out whole.
    if (room > 0 && inserted[room - 1] == '\r') {
        --room;
    }
    inserted.resize(room);
    return inserted;
}
