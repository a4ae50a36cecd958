// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_edit.h"

#include "faces/web/dom.h"
#include "controls/tedit.h"

using emscripten::val;

WebEdit::WebEdit(TEdit& edit, const dom::Element& parent)
    : WebView(edit, "input", parent)
    , edit_(edit)
    , composition_(element_, *this)
{
    element_.SetProperty("type", std::string("text"));
    element_.SetProperty("spellcheck", 0);
    element_.Listen("input");
}

void WebEdit::ShowState()
{
    element_.SetProperty("value", dom::Text(edit_.Text()));
    // A long text shows from its beginning, as a narrow box should show an address.
    element_.SelectRange(0, 0, "none");
    element_.SetProperty("scrollLeft", 0);
}

void WebEdit::HandleEvent(const std::string& type, const val& event)
{
    if (!composition_.Handled(type, event)) {
        TakeUserText();
    }
}

void WebEdit::TakeComposition()
{
    TakeUserText();
}

void WebEdit::ShowContentAgain()
{
    TakeUserText();
}

void WebEdit::TakeUserText()
{
    // What the box does not take leaves the field at once; the cursor stays
    // behind what the box took of the text before it.
    const val value = element_.Live()["value"];
    if (edit_.UserEdited(value.as<std::string>())) {
        return;
    }
    const val beforeCursor = value.call<val>("substring", 0, element_.Live()["selectionStart"]);
    const auto cursor = static_cast<int>(TEdit::AcceptedUserText(beforeCursor.as<std::string>()).size());
    element_.SetProperty("value", dom::Text(edit_.Text()));
    element_.SelectRange(cursor, cursor, "none");
}

void WebEdit::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.SetProperty("disabled", enabled ? 0 : 1);
}
