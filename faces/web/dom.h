// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <string>

class TControl;

// The page's elements as the browser face uses them. What the face changes
// goes into a batch (dom_batch.h), which the page applies in one call when
// the face returns to it, or before the face reads the page.
namespace dom {

// An element of the page by its number in the page's table. Its changes are
// written to the batch; Live() hands out the element itself to read it.
class Element {
public:
    Element() = default;

    // A new element of the tag, appended to parent (none: left out of the page).
    static Element Create(const char* tag, const Element& parent);
    // The page's root element and its body.
    static Element Root();
    static Element Body();

    [[nodiscard]] std::int32_t Number() const { return number_; }
    // The element as the page has it now, with every change before applied.
    [[nodiscard]] const emscripten::val& Live() const;

    void Append(const Element& child) const;
    // Lays the element above its siblings: later siblings are drawn above earlier ones.
    void BringToFront() const;
    void Remove() const;
    // Calls the face's handler for the element's events of that type: the
    // page's glue passes each on to HandleEvent.
    void Listen(const char* type) const;
    void AddClass(const char* name) const;
    // Takes the class away and gives it again, so that its animation starts again.
    void Flash(const char* className) const;
    void SetAttribute(const char* name, const std::string& utf8Value) const;
    void RemoveAttribute(const char* name) const;
    void SetText(const std::string& utf8Text) const;
    // A caption whose marked character (UTF-8, empty for none) is underlined.
    void SetCaption(const std::string& before, const std::string& marked, const std::string& after) const;
    void SetProperty(const char* name, const std::string& utf8Value) const;
    // A number, or a boolean as 0 or 1.
    void SetProperty(const char* name, int value) const;
    // A CSS property of the element's own style, by its CSS name; empty removes it.
    void SetStyle(const char* name, const std::string& value) const;
    // A CSS length in the window's pixels, each of which the page draws as
    // --window-px CSS pixels: more than one where the browser holds text to a
    // minimum size (SetFont), so that the whole window grows with its smallest text.
    void SetLength(const char* name, int windowPixels) const;
    // The element's box, in the window's pixels as SetLength.
    void Place(const Box& box) const;
    // A text field's selection; its cursor is brought into the field's view,
    // as the browser does when it edits the field itself.
    void SelectRange(int start, int end, const char* direction) const;
    // A text field's value; only what differs from the value it holds is
    // replaced, so that the field keeps its scroll position and its layout.
    void ShowValue(const std::string& utf8Text) const;
    // Gives the element the keyboard focus, at once (the page's focus events
    // come now). The window never scrolls, so the browser need not lay the
    // page out to bring the element into view.
    void Focus() const;

private:
    explicit Element(std::int32_t number)
        : number_(number)
    {
    }

    std::int32_t number_ = 0;
    mutable emscripten::val live_ = emscripten::val::undefined();
};

// Takes the focus from whatever element of the page holds it, at once.
void Blur();
void SetTitle(const std::string& utf8Title);

// A text of the controls (Windows-1252) as the page shows it (UTF-8). The
// page hands the controls the user's text as UTF-8 (val::as<std::string>),
// and they decide what they take of it.
[[nodiscard]] std::string Text(const std::string& cp1252Text);
// The text an input event inserts: its data, or the text it drops or pastes;
// empty when it carries none.
[[nodiscard]] emscripten::val InsertedText(const emscripten::val& inputEvent);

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

// The font's family list for the page: the first of its families that the
// page carries, as the page names it (once per pixel size, with the desktop's
// advances at that size), then the browser's own sans-serif.
[[nodiscard]] std::string FamilyList(const FontSpec& font);

// Sets the element's font; the window's pixel grows first where the
// browser would draw that size larger.
void SetFont(const Element& element, const FontSpec& font);
void SetTextColour(const Element& element, TextColour colour);
// Sets a custom property of the element to the colour, for the page's style
// sheet to read inside it.
void SetColourProperty(const Element& element, const char* property, Rgb colour);

// Marks the element as the view of the control, so that events and the
// focus can be traced back to it.
void Register(const Element& element, TControl& control);
void Unregister(const Element& element);
// The control of the element, or of the nearest element around it that has
// one; nullptr for none.
[[nodiscard]] TControl* ControlOf(const emscripten::val& element);
// The control of the element holding the page's focus.
[[nodiscard]] TControl* FocusedControl();

} // namespace dom
