// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/composition.h"
#include "faces/web/dom.h"

#include <emscripten/val.h>

#include <string>

class TControl;

// What a text element's view does for the input that TextInput translates.
class TextInputView {
public:
    // Shows the control's content, cursor and selection in the element again.
    virtual void ShowState() = 0;
    // The control's content as the element shows it.
    [[nodiscard]] virtual std::string ShownValue() const = 0;

protected:
    TextInputView() = default;
    ~TextInputView() = default;
    TextInputView(const TextInputView&) = delete;
    TextInputView& operator=(const TextInputView&) = delete;
};

// A text element's input in its control's words; the element itself edits
// nothing. Keys go to the window (TForm::KeyDown) before they reach the
// element, and a key's text that the window left is not typed by the browser either. The browser's edits
// (beforeinput, cancelled) become commands, its copy, cut and paste events
// the clipboard's commands with the clipboard's text, and the cursor and
// selection it moves itself (by the mouse, or by the keys the control left,
// over the lines it laid out) the control's Select, taken before each
// command. A composition runs as the browser shows it and is typed when it
// ends (Composition).
class TextInput final : private ComposedField {
public:
    // Listens to the element's events.
    TextInput(const dom::Element& element, TControl& field, TextInputView& view);

    // Follows the element's event; false for one that is no input.
    bool Handled(const std::string& type, const emscripten::val& event);
    // Before the window decides on a key or a press: takes over the cursor
    // and the selection the browser moved, and ends a middle press's paste.
    void BeforeWindowInput();

private:
    void FollowSelection();
    void HandleKey(const emscripten::val& event);
    void HandleInput(const emscripten::val& event);
    void HandleClipboard(const std::string& type, const emscripten::val& event);
    void TakeComposition() override;
    void ShowContentAgain() override;

    dom::Element element_;
    TControl& field_;
    TextInputView& view_;
    Composition composition_;
    // A press of the middle button, whose paste comes as an event of its own.
    bool middlePress_ = false;
    // A key with a text, which the window typed or refused, and whose text the
    // browser would insert before the key is up.
    bool keyLeft_ = false;
};

// Shows a field's value with its selection from anchor to cursor.
void ShowField(const dom::Element& element, const std::string& utf8Value, int anchor, int cursor);
