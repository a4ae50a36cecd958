// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/dom.h"
#include "faces/web/text_input.h"
#include "faces/web/web_view.h"

#include <emscripten/val.h>

#include <string>

// A text element as the view of a text field (a memo, an edit box, the
// masked edit): its input goes to the field (TextInput), and it shows the
// field's content, cursor and selection. Field is the control, View its kind
// of view.
template <class View, class Field>
class WebTextField : public WebView<View>, private TextInputView {
public:
    void ShowState() override
    {
        ShowField(this->element_, ShownValue(), field_.State().Anchor(), field_.State().Cursor());
    }

    void HandleEvent(const std::string& type, const emscripten::val& event) override
    {
        static_cast<void>(input_.Handled(type, event));
    }

    // Before the window decides on a key or a press: the cursor and the
    // selection the browser moved are the field's.
    void BeforeWindowInput() override { input_.BeforeWindowInput(); }

protected:
    WebTextField(Field& field, const char* tag, const dom::Element& parent)
        : WebView<View>(field, tag, parent)
        , field_(field)
        , input_(this->element_, field, *this)
    {
        this->element_.SetProperty("spellcheck", 0);
    }

    // The field's content as the element shows it, Windows-1252.
    [[nodiscard]] virtual std::string ShownContent() const = 0;

    void ShowEnabledState(bool enabled) override
    {
        WebView<View>::ShowEnabledState(enabled);
        this->element_.SetProperty("disabled", enabled ? 0 : 1);
    }

    Field& field_;

private:
    [[nodiscard]] std::string ShownValue() const override { return dom::Text(ShownContent()); }

    TextInput input_;
};
