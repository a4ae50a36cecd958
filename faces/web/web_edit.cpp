// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_edit.h"

WebEdit::WebEdit(TEdit& edit, const dom::Element& parent)
    : WebTextField(edit, "input", parent)
{
    element_.SetProperty("type", std::string("text"));
}

std::string WebEdit::ShownContent() const
{
    return field_.Text();
}
