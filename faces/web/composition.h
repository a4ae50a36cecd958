// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/dom.h"

#include <emscripten/val.h>

#include <string>

// What a change replaced in a text, in the page's UTF-16 units, and what it put there.
struct TextChange {
    int start = 0;
    int end = 0;
    emscripten::val inserted = emscripten::val("");
};

// A text element's view as a composition ends in it.
class ComposedField {
public:
    // Brings the element back to what the control holds and makes the
    // composition's change (Composition::Outcome) there by the control's rules.
    virtual void TakeComposition() = 0;
    // Shows what the control holds again when the element holds another.
    virtual void ShowContentAgain() = 0;

protected:
    ComposedField() = default;
    ~ComposedField() = default;
    ComposedField(const ComposedField&) = delete;
    ComposedField& operator=(const ComposedField&) = delete;
};

// An input method's composition in a text element: a phone keyboard's word
// with its suggestions, or characters an IME converts. The browser shows it
// as it runs and cannot be stopped; the view leaves it alone and takes its
// outcome only at its end, through the control's rules as typed text.
// Browsers order the events around the end differently (the last input
// before compositionend, or after it), but each has put the outcome into the
// element by compositionend; a composition's input that comes later only
// shows the control's content again.
class Composition {
public:
    // Listens to the element's composition events, which end in the field.
    Composition(const dom::Element& element, ComposedField& field);

    // Follows the element's event; true when it belonged to a composition and
    // the view leaves it alone.
    [[nodiscard]] bool Handled(const std::string& type, const emscripten::val& event);

    // What the ended composition changed in the text the element showed
    // before it, within the selection it started from or beyond, when it took
    // in text around that (as a phone keyboard does with the word at the cursor).
    [[nodiscard]] TextChange Outcome(const emscripten::val& textBefore) const;

private:
    dom::Element element_;
    ComposedField& field_;
    bool running_ = false;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
};
