// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// The page's changes, written one after the other into one buffer and
// applied by the page (applyBatch in the shell) in one call: operation
// codes, element numbers and numbers as words, the strings in one UTF-8
// text that the page decodes once, and the names (attributes, properties,
// styles, classes) sent once and kept by the page.
namespace dom::batch {

// The operations as the page reads them (applyBatch in shell.html, which
// takes their numbers from here at build time); the words after each are in
// its comment.
enum class Op : std::int32_t {
    Name,              // text: the next name's number
    Create,            // number, tag name, parent (0: none)
    Append,            // parent, child
    BringToFront,      // element: last among its siblings
    Remove,            // element (ends its batch)
    Listen,            // element, event type name
    AddClass,          // element, name
    Flash,             // element, class: its animation starts again
    SetAttribute,      // element, name, text
    RemoveAttribute,   // element, name
    SetText,           // element, text: its textContent
    SetCaption,        // element, text before, marked character (empty: none), text after
    SetString,         // element, property name, text
    SetNumber,         // element, property name, number (also a boolean as 0 or 1)
    SetStyle,          // element, property name, text
    SetLength,         // element, property name, length in the window's pixels
    Place,             // element, left, top, width, height in the window's pixels
    SelectRange,       // element, start, end, direction name
    ShowValue,         // element, text: its value, only what differs replaced
    // An operation after which the page sends events at once ends its batch,
    // so that each batch's names are known before a batch from an event.
    Focus,             // element: without scrolling
    Blur,              // (none): the focused element lets go of the focus
    Title,             // text: the document's title
};

// The number of a name as the page keeps it; the first time, the name is
// written for the page to keep. Taken before an operation that uses it.
[[nodiscard]] std::int32_t Name(std::string_view name);
// Appends an operation and its words.
void Write(Op op, std::initializer_list<std::int32_t> words);
// Appends a string (UTF-8) for the page to decode with the batch.
void WriteText(std::string_view utf8);

// Hands what was written to the page and starts a new batch. An event that
// the page sends while it applies the batch (a focus move) may write and
// flush one of its own.
void Flush();

// Flushes the batch at the end of a call from the page, also one that
// ends by an exception.
class FlushAtEnd {
public:
    FlushAtEnd() = default;
    ~FlushAtEnd();
    FlushAtEnd(const FlushAtEnd&) = delete;
    FlushAtEnd& operator=(const FlushAtEnd&) = delete;
};

} // namespace dom::batch
