// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/composition.h"
#include "faces/web/web_view.h"

class TMemo;

// The view of a TMemo: a text area whose typed, pasted and composed input,
// from a keyboard or as input events, the memo filters and limits.
class WebMemo : public WebView<MemoView>, private ComposedField {
public:
    WebMemo(TMemo& memo, const dom::Element& parent);

    void ShowState() override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowScrollBars(TScrollStyle scrollBars) override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    void ShowText(const std::string& text);
    // Inserts what the memo accepts of the input in place of the selection.
    void InsertUserText(const emscripten::val& input);
    // Hands the text area's text to the memo after a change the user made.
    void TakeUserText();
    void TakeComposition() override;
    void ShowContentAgain() override;

    TMemo& memo_;
    Composition composition_;
};
