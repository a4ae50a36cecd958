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

// What a text control takes of the user's input, each line break as "\r\n":
// of the control characters only the tab and the line break; the C0 controls,
// DEL and the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) are dropped. The printable bytes 0x80 to 0x9F, such as "€", stay.
[[nodiscard]] std::string AcceptedUserText(std::string_view input);

// What the memo inserts of the user's input in place of a selection: the
// accepted characters, as many from the start as fit into the room maxLength
// leaves beside the keptLength characters that stay, both counted as Text
// counts them, so a line break needs room for two. A maxLength of 0 or below
// sets no limit; the limit binds only the user's input.
[[nodiscard]] std::string InsertedUserText(std::string_view input, std::size_t keptLength, int maxLength);
