// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The words of a field's text (Windows-1252, line breaks as "\r\n"), as Ctrl
// with the arrows moves and Ctrl with Backspace and Delete deletes: a word is
// a run of characters between blanks (spaces and tabs) and line breaks, so
// that its punctuation goes with it; a line break is a step of its own.

// Where Ctrl+Right goes from at: past the word there and the blanks after it.
[[nodiscard]] std::size_t NextWordStart(std::string_view text, std::size_t at);
// Where Ctrl+Left goes from at: back over the blanks before it to the start of the word before them.
[[nodiscard]] std::size_t PreviousWordStart(std::string_view text, std::size_t at);
