// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_mask_edit.h"

using emscripten::val;

WebMaskEdit::WebMaskEdit(TMaskEdit& maskEdit, const dom::Element& parent)
    : WebTextField(maskEdit, "input", parent)
{
    element_.SetProperty("type", std::string("text"));
    element_.SetProperty("inputMode", std::string("numeric"));
    element_.Listen("drop");
}

void WebMaskEdit::Beep()
{
    // The page has no system beep; the field flashes instead.
    element_.Flash("refused");
}

void WebMaskEdit::HandleEvent(const std::string& type, const val& event)
{
    // The click into the field comes through the window (TForm::Release).
    if (type == "drop") {
        event.call<void>("preventDefault");
    } else {
        WebTextField::HandleEvent(type, event);
    }
}

std::string WebMaskEdit::ShownContent() const
{
    return field_.State().Content();
}
