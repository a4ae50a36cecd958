// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

#include <vector>

class TPageControl;

// The view of a TPageControl: a row of tabs over the pages. A tab click asks
// the control for a page; the keys on the tab row and those the pages'
// controls leave go to the control, which decides them.
class WebPageControl : public WebView<PageControlView> {
public:
    WebPageControl(TPageControl& pageControl, const emscripten::val& parent);

    void AddPage(TTabSheet& page) override;
    void ShowTabCaption(int index, const std::string& caption) override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

private:
    [[nodiscard]] int ActivePageIndex() const override;
    void ShowPage(int index) override;
    [[nodiscard]] emscripten::val FocusElement() const override;

    TPageControl& pageControl_;
    emscripten::val tabRow_;
    emscripten::val pages_;
    std::vector<emscripten::val> tabs_;
    int active_ = -1;
};
