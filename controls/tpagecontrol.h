// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <vector>

class PageControlView;
class TTabSheet;

// Pages behind a row of tabs; a page comes to the front as BringPageToFront
// says. The user changes pages by tab click, Ctrl+Tab, Ctrl+Shift+Tab and a
// tab's accelerator.
class TPageControl : public TControl {
public:
    explicit TPageControl(TControl* parent);

    [[nodiscard]] int PageCount() const;
    [[nodiscard]] TTabSheet* Page(int index) const;

    [[nodiscard]] TTabSheet* ActivePage() const;
    // A change made by the program never fails: a control that would refuse
    // to give up the focus drops its change instead.
    void SetActivePage(const TTabSheet* page);

    // The user asks for a page; the control holding the focus may refuse.
    void RequestPage(int index);

private:
    friend class TTabSheet;

    // Appends a page; TTabSheet's constructor does this.
    void AddPage(TTabSheet* page);
    void PageCaptionChanged(const TTabSheet& page);
    [[nodiscard]] int IndexOf(const TTabSheet* page) const;

    PageControlView& view_;
    std::vector<TTabSheet*> pages_;
};
