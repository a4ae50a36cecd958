// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text rules of a memo, on Windows-1252 bytes. The memo holds each line
// break as "\r\n"; in a text from elsewhere "\r\n", a lone "\r" and a lone
// "\n" are each one line break.

// The text as the memo holds it: every line break as "\r\n".
[[nodiscard]] std::string WithCrLfLineBreaks(std::string_view text);

// The memo's text as a text area or a text document holds it: each "\r\n" as one "\n".
[[nodiscard]] std::string WithLfLineBreaks(std::string_view heldText);

// The number of characters as the memo's Text counts them: a line break two.
[[nodiscard]] std::size_t CountedLength(std::string_view text);

// Positions in a held text, which a cursor may take: never between the "\r"
// and the "\n" of a line break. A view counts the same positions with each
// line break as one character, as it shows it.
[[nodiscard]] std::size_t ShownPosition(std::string_view heldText, std::size_t at);
// The held position of a shown one, at most the end of the text.
[[nodiscard]] std::size_t HeldPosition(std::string_view heldText, std::size_t shown);
// The position one character after or before at, a line break counted as one.
[[nodiscard]] std::size_t NextPosition(std::string_view heldText, std::size_t at);
[[nodiscard]] std::size_t PreviousPosition(std::string_view heldText, std::size_t at);

// What the memo inserts of the accepted input (AcceptedInput), each line
// break as "\r\n": as many characters from the start as fit into the room
// maxLength leaves beside the keptLength characters that stay, both counted
// as Text counts them, so a line break needs room for two. A maxLength of 0
// or below sets no limit; the limit binds only the user's input.
[[nodiscard]] std::string FittingText(std::string_view accepted, std::size_t keptLength, int maxLength);
