// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_page_control.h"

#include "faces/web/dom.h"
#include "faces/web/key_translation.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/web/web_button.h"

using emscripten::val;

WebPageControl::WebPageControl(TPageControl& pageControl, const val& parent)
    : WebView(pageControl, "div", parent)
    , pageControl_(pageControl)
    , tabRow_(dom::Create("div", element_))
    , pages_(dom::Create("div", element_))
{
    element_["classList"].call<void>("add", std::string("page-control"));
    tabRow_["classList"].call<void>("add", std::string("tabs"));
    tabRow_.call<void>("setAttribute", std::string("role"), std::string("tablist"));
    pages_["classList"].call<void>("add", std::string("pages"));
    dom::Listen(tabRow_, "click");
    dom::Listen(element_, "keydown");
}

void WebPageControl::AddPage(TTabSheet& page)
{
    val tab = dom::Create("button", tabRow_);
    tab.set("type", std::string("button"));
    tab.call<void>("setAttribute", std::string("role"), std::string("tab"));
    tab["dataset"].set("index", static_cast<int>(tabs_.size()));
    tabs_.push_back(tab);
    val pageElement = ElementOf(page);
    pages_.call<void>("appendChild", pageElement);
    ShowPage(active_ < 0 ? 0 : active_);
}

void WebPageControl::ShowTabCaption(int index, const std::string& caption)
{
    ShowCaptionIn(tabs_.at(static_cast<std::size_t>(index)), caption);
}

void WebPageControl::HandleEvent(const std::string& type, const val& event)
{
    if (type == "click") {
        const val tab = event["target"].call<val>("closest", std::string("[role=tab]"));
        if (!tab.isNull()) {
            pageControl_.RequestPage(std::stoi(tab["dataset"]["index"].as<std::string>()));
        }
        return;
    }
    // The keys of the tab row and those the controls on the pages left.
    const KeyStroke key = KeyStrokeOf(event);
    const bool onTabs = !event["target"].call<val>("closest", std::string("[role=tablist]")).isNull();
    if (onTabs ? pageControl_.TabRowKeyPressed(key) : pageControl_.KeyPressed(key)) {
        event.call<void>("preventDefault");
    }
}

int WebPageControl::ActivePageIndex() const
{
    return active_;
}

void WebPageControl::ShowPage(int index)
{
    active_ = index;
    for (std::size_t at = 0; at < tabs_.size(); ++at) {
        const bool front = static_cast<int>(at) == index;
        tabs_[at].call<void>("setAttribute", std::string("aria-selected"), std::string(front ? "true" : "false"));
        tabs_[at].set("tabIndex", front ? 0 : -1);
        ElementOf(*pageControl_.Page(static_cast<int>(at)))["style"].set("visibility", front ? "" : "hidden");
    }
}

val WebPageControl::FocusElement() const
{
    return active_ >= 0 ? tabs_.at(static_cast<std::size_t>(active_)) : element_;
}
