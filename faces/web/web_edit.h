// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/composition.h"
#include "faces/web/web_view.h"

class TEdit;

// The view of a TEdit: a text field that keeps what the edit box takes, of
// a composition once it ended.
class WebEdit : public WebView<EditView>, private ComposedField {
public:
    WebEdit(TEdit& edit, const dom::Element& parent);

    void ShowState() override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    // The field's rules are on its whole text: a composition's outcome and a
    // late input are taken as any change.
    void TakeComposition() override;
    void ShowContentAgain() override;
    // Hands the field's text to the edit and shows what it took.
    void TakeUserText();

    TEdit& edit_;
    Composition composition_;
};
