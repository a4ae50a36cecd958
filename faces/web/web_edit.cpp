// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_edit.h"

#include "faces/web/dom.h"
#include "controls/tedit.h"

using emscripten::val;

WebEdit::WebEdit(TEdit& edit, const val& parent)
    : WebView(edit, "input", parent)
    , edit_(edit)
    , composition_(element_, *this)
{
    element_.set("type", std::string("text"));
    element_.set("spellcheck", false);
    dom::Listen(element_, "input");
}

void WebEdit::ShowText(const std::string& text)
{
    element_.set("value", dom::Text(text));
    // A long text shows from its beginning, as a narrow box should show an address.
    element_.call<void>("setSelectionRange", 0, 0);
    element_.set("scrollLeft", 0);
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
    const val value = element_["value"];
    if (edit_.UserEdited(value.as<std::string>())) {
        return;
    }
    const val beforeCursor = value.call<val>("substring", 0, element_["selectionStart"]);
    const auto cursor = static_cast<int>(TEdit::AcceptedUserText(beforeCursor.as<std::string>()).size());
    element_.set("value", dom::Text(edit_.Text()));
    element_.call<void>("setSelectionRange", cursor, cursor);
}

void WebEdit::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.set("disabled", !enabled);
}
