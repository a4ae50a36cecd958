// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_page_control.h"

#include "faces/web/dom.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/web/web_button.h"

using emscripten::val;

WebPageControl::WebPageControl(TPageControl& pageControl, const dom::Element& parent)
    : WebView(pageControl, "div", parent)
    , pageControl_(pageControl)
    , tabRow_(dom::Element::Create("div", element_))
    , pages_(dom::Element::Create("div", element_))
{
    element_.AddClass("page-control");
    tabRow_.AddClass("tabs");
    tabRow_.SetAttribute("role", "tablist");
    pages_.AddClass("pages");
    tabRow_.Listen("mousedown");
}

void WebPageControl::AddPage(TTabSheet& page)
{
    const dom::Element tab = dom::Element::Create("button", tabRow_);
    tab.SetProperty("type", std::string("button"));
    tab.SetAttribute("role", "tab");
    tab.SetAttribute("data-index", std::to_string(tabs_.size()));
    tabs_.push_back(tab);
    pages_.Append(ElementOf(page));
}

void WebPageControl::ShowTabCaption(int index, const std::string& caption)
{
    ShowCaptionIn(tabs_.at(static_cast<std::size_t>(index)), caption);
}

void WebPageControl::HandleEvent(const std::string& /*type*/, const val& event)
{
    // A press of the main button on a tab brings its page, after the window
    // gave the tab row the focus; a press the window refused comes no further.
    const val tab = event["target"].call<val>("closest", std::string("[role=tab]"));
    if (event["button"].as<int>() == 0 && !tab.isNull()) {
        pageControl_.RequestPage(std::stoi(tab["dataset"]["index"].as<std::string>()));
    }
}

void WebPageControl::ShowPage(int index)
{
    // The tab row holds the focus on the tab in front, also when another comes to the front.
    const bool tabRowFocused = active_ >= 0 && index != active_ && dom::FocusedControl() == &pageControl_;
    active_ = index;
    for (std::size_t at = 0; at < tabs_.size(); ++at) {
        const bool front = static_cast<int>(at) == index;
        tabs_[at].SetAttribute("aria-selected", front ? "true" : "false");
        tabs_[at].SetProperty("tabIndex", front ? 0 : -1);
        ElementOf(*pageControl_.Page(static_cast<int>(at))).SetStyle("visibility", front ? "" : "hidden");
    }
    if (tabRowFocused) {
        FocusElement().Focus();
    }
}

dom::Element WebPageControl::FocusElement() const
{
    // Without a page there is no tab to focus, so the control's own element stands in.
    return active_ >= 0 ? tabs_.at(static_cast<std::size_t>(active_)) : element_;
}
