// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/composition.h"
#include "faces/web/web_view.h"

#include "controls/edit_command.h"

class TMaskEdit;

// The view of a TMaskEdit: a text field whose every input, from a keyboard,
// as input events or composed, goes to the control, whose state it then shows.
class WebMaskEdit : public WebView<MaskEditView>, private ComposedField {
public:
    WebMaskEdit(TMaskEdit& maskEdit, const dom::Element& parent);

    void ShowState() override;
    void Beep() override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;
    void BeforeWindowInput() override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    // Takes over the cursor and selection the user moved in the field.
    void FollowSelection();
    void HandleInput(const emscripten::val& event);
    void Type(const emscripten::val& text);
    void TakeComposition() override;
    // Also after a change of the browser's that the state did not take.
    void ShowContentAgain() override;

    TMaskEdit& maskEdit_;
    Composition composition_;
    // A press of the middle button, whose paste comes as an input of its own.
    bool middlePress_ = false;
};
