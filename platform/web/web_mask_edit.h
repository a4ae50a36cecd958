// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/web/web_view.h"

class TMaskEdit;

// The view of a TMaskEdit: a text field whose every input, from a keyboard or
// as input events, goes to the control's state, which it then shows.
class WebMaskEdit : public WebView<MaskEditView> {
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

    TMaskEdit& maskEdit_;
};
