// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <emscripten/val.h>

#include <cstddef>
#include <string>

class TControl;

// The page's elements as the browser face uses them.
namespace dom {

// A new element of the tag, appended to parent (none: left out of the page).
[[nodiscard]] emscripten::val Create(const char* tag, const emscripten::val& parent);

// A text of the controls (Windows-1252) as the page shows it. The page hands
// the controls the user's text as UTF-8 (val::as<std::string>), and they
// decide what they take of it.
[[nodiscard]] emscripten::val Text(const std::string& cp1252Text);
// The text an input event inserts: its data, or the text it drops or pastes;
// empty when it carries none.
[[nodiscard]] emscripten::val InsertedText(const emscripten::val& inputEvent);
// A length in the window's pixels, each of which the page draws as
// --window-px CSS pixels: more than one where the browser holds text to a
// minimum size (SetFont), so that the whole window grows with its smallest text.
[[nodiscard]] std::string Px(int pixels);

// The element's box in the window's own pixels, whatever size the page
// draws them at.
struct Extent {
    double left;
    double top;
    double width;
    double height;
};
[[nodiscard]] Extent WindowExtent(const emscripten::val& boxed);
// The box of one character of a text node, in the window's own pixels.
[[nodiscard]] Extent CharacterExtent(const emscripten::val& text, std::size_t index);

void Place(const emscripten::val& element, const Box& box);
// Gives the element the keyboard focus. The window never scrolls, so the
// browser need not lay the page out to bring the element into view.
void Focus(const emscripten::val& element);
// Sets the element's font; the window's pixel grows first where the
// browser would draw that size larger.
void SetFont(const emscripten::val& element, const FontSpec& font);
void SetTextColour(const emscripten::val& element, TextColour colour);
// Greys the text of the disabled controls inside the element (the page's
// style sheet reads the colour from it).
void SetDisabledTextColour(const emscripten::val& element, Rgb colour);

// Marks the element as the view of the control, so that events and the
// focus can be traced back to it.
void Register(const emscripten::val& element, TControl& control);
void Unregister(const emscripten::val& element);
// The control of the element, or of the nearest element around it that has
// one; nullptr for none.
[[nodiscard]] TControl* ControlOf(emscripten::val element);

// Calls the face's handler for an event of the element: the page's glue
// passes it on to HandleEvent with the control's number.
void Listen(const emscripten::val& element, const char* type);

} // namespace dom
