// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_containers.h"

#include "faces/web/dom.h"
#include "controls/caption_marks.h"
#include "controls/tform.h"
#include "controls/tgroupbox.h"
#include "controls/tpanel.h"
#include "controls/ttabsheet.h"

WebGroupBox::WebGroupBox(TGroupBox& groupBox, const dom::Element& parent)
    : WebView(groupBox, "div", parent)
    , caption_(dom::Element::Create("span", element_))
{
    element_.AddClass("group-box");
    element_.SetAttribute("role", "group");
    caption_.AddClass("caption");
}

void WebGroupBox::ShowCaption(const std::string& caption)
{
    caption_.SetText(dom::Text(::ShowCaption(caption).text));
}

WebPanel::WebPanel(TPanel& panel, const dom::Element& parent)
    : WebView(panel, "div", parent)
{
    element_.AddClass("panel");
    element_.SetAttribute("role", "group");
}

WebTabSheet::WebTabSheet(TTabSheet& page)
    : WebView(page, "div", dom::Element())
{
    element_.AddClass("page");
    element_.SetAttribute("role", "tabpanel");
}

void WebTabSheet::ShowCaption(const std::string& caption)
{
    // The page is read as its tab reads, without the accelerator mark.
    element_.SetAttribute("aria-label", dom::Text(::ShowCaption(caption).text));
}

WebForm::WebForm(TForm& form)
    : WebView(form, "div", dom::Element::Body())
    , heading_(dom::Element::Create("h1", element_))
{
    element_.AddClass("window");
    element_.SetAttribute("role", "main");
    // The window's colours, which the page's style sheet draws its controls in.
    dom::SetColourProperty(element_, "--button-face", ButtonFace);
    dom::SetColourProperty(element_, "--window-text", WindowTextColour);
    dom::SetColourProperty(element_, "--disabled-text", DisabledText);
}

void WebForm::ShowCaption(const std::string& caption)
{
    dom::SetTitle(dom::Text(caption));
    heading_.SetText(dom::Text(caption));
}

void WebForm::SetClientSize(int width, int height)
{
    element_.SetLength("width", width);
    element_.SetLength("height", height);
}

void WebForm::TakeFocus(FocusCause /*cause*/)
{
    dom::Blur();
}
