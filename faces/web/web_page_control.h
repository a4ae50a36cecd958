// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

#include <vector>

class TPageControl;

// The view of a TPageControl: a row of tabs over the pages. A press on a tab
// asks the control for a page; the keys of the tab row are the window's
// (TForm::KeyDown), which hands them to the control.
class WebPageControl : public WebView<PageControlView> {
public:
    WebPageControl(TPageControl& pageControl, const dom::Element& parent);

    void AddPage(TTabSheet& page) override;
    void ShowTabCaption(int index, const std::string& caption) override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

private:
    void ShowPage(int index) override;
    [[nodiscard]] dom::Element FocusElement() const override;

    TPageControl& pageControl_;
    dom::Element tabRow_;
    dom::Element pages_;
    std::vector<dom::Element> tabs_;
    int active_ = -1;
};
