// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/composition.h"
#include "faces/web/web_view.h"

#include "controls/mask_edit_state.h"

class TMaskEdit;

// The view of a TMaskEdit: a text field whose every input, from a keyboard,
// as input events or composed, goes to the control's state, which it then shows.
class WebMaskEdit : public WebView<MaskEditView>, private ComposedField {
public:
    WebMaskEdit(TMaskEdit& maskEdit, const emscripten::val& parent);

    void ShowState() override;
    void Beep() override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    // Takes over the cursor and selection the user moved in the field.
    void FollowSelection();
    void HandleInput(const emscripten::val& event);
    void HandleKey(const emscripten::val& event);
    // Types the text into the state; a character Windows-1252 cannot hold is
    // refused as any other that is no digit.
    [[nodiscard]] MaskEditOutcome Type(const emscripten::val& text);
    void TakeComposition() override;
    // Also after a change of the browser's that the state did not take.
    void ShowContentAgain() override;

    TMaskEdit& maskEdit_;
    Composition composition_;
};
