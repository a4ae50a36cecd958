// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_button.h"

#include "faces/web/dom.h"
#include "controls/caption_marks.h"
#include "controls/tbutton.h"

using emscripten::val;

void ShowCaptionIn(val& element, const std::string& caption)
{
    const ShownCaption shown = ShowCaption(caption);
    element.set("textContent", std::string());
    if (!shown.underlined) {
        element.call<void>("append", dom::Text(shown.text));
        return;
    }
    const std::size_t at = *shown.underlined;
    element.call<void>("append", dom::Text(shown.text.substr(0, at)));
    val underlined = dom::Create("u", element);
    underlined.set("textContent", dom::Text(shown.text.substr(at, 1)));
    element.call<void>("append", dom::Text(shown.text.substr(at + 1)));
}

WebButton::WebButton(TButton& button, const val& parent)
    : WebView(button, "button", parent)
    , button_(button)
{
    element_.set("type", std::string("button"));
    dom::Listen(element_, "click");
}

void WebButton::ShowCaption(const std::string& caption)
{
    ShowCaptionIn(element_, caption);
}

void WebButton::HandleEvent(const std::string& /*type*/, const val& /*event*/)
{
    button_.Click();
}

void WebButton::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.set("disabled", !enabled);
}
