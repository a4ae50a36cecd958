// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_containers.h"

#include "faces/web/dom.h"
#include "controls/caption_marks.h"
#include "controls/tform.h"
#include "controls/tgroupbox.h"
#include "controls/tpanel.h"
#include "controls/ttabsheet.h"

using emscripten::val;

WebGroupBox::WebGroupBox(TGroupBox& groupBox, const val& parent)
    : WebView(groupBox, "div", parent)
    , caption_(dom::Create("span", element_))
{
    element_["classList"].call<void>("add", std::string("group-box"));
    element_.call<void>("setAttribute", std::string("role"), std::string("group"));
    caption_["classList"].call<void>("add", std::string("caption"));
}

void WebGroupBox::ShowCaption(const std::string& caption)
{
    caption_.set("textContent", dom::Text(::ShowCaption(caption).text));
}

WebPanel::WebPanel(TPanel& panel, const val& parent)
    : WebView(panel, "div", parent)
{
    element_["classList"].call<void>("add", std::string("panel"));
    element_.call<void>("setAttribute", std::string("role"), std::string("group"));
}

WebTabSheet::WebTabSheet(TTabSheet& page)
    : WebView(page, "div", val::null())
{
    element_["classList"].call<void>("add", std::string("page"));
    element_.call<void>("setAttribute", std::string("role"), std::string("tabpanel"));
}

void WebTabSheet::ShowCaption(const std::string& caption)
{
    // The page is read as its tab reads, without the accelerator mark.
    element_.call<void>("setAttribute", std::string("aria-label"), dom::Text(::ShowCaption(caption).text));
}

WebForm::WebForm(TForm& form)
    : WebView(form, "div", val::global("document")["body"])
    , heading_(dom::Create("h1", element_))
{
    element_["classList"].call<void>("add", std::string("window"));
    element_.call<void>("setAttribute", std::string("role"), std::string("main"));
    dom::SetDisabledTextColour(element_, DisabledText);
}

void WebForm::ShowCaption(const std::string& caption)
{
    val::global("document").set("title", dom::Text(caption));
    heading_.set("textContent", dom::Text(caption));
}

void WebForm::SetClientSize(int width, int height)
{
    val style = element_["style"];
    style.set("width", dom::Px(width));
    style.set("height", dom::Px(height));
}

void WebForm::TakeFocus()
{
    val::global("document")["activeElement"].call<void>("blur");
}
