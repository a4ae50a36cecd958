// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_button.h"

#include "faces/web/dom.h"
#include "controls/caption_marks.h"
#include "controls/tbutton.h"

void ShowCaptionIn(const dom::Element& element, const std::string& caption)
{
    const ShownCaption shown = ShowCaption(caption);
    if (!shown.underlined) {
        element.SetCaption(dom::Text(shown.text), std::string(), std::string());
        return;
    }
    const std::size_t at = *shown.underlined;
    element.SetCaption(dom::Text(shown.text.substr(0, at)), dom::Text(shown.text.substr(at, 1)),
                       dom::Text(shown.text.substr(at + 1)));
}

WebButton::WebButton(TButton& button, const dom::Element& parent)
    : WebView(button, "button", parent)
{
    element_.SetProperty("type", std::string("button"));
}

void WebButton::ShowCaption(const std::string& caption)
{
    ShowCaptionIn(element_, caption);
}

void WebButton::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.SetProperty("disabled", enabled ? 0 : 1);
}
