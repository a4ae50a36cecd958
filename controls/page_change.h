// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_exit.h"

class FocusHolder;

// What a page control's face shows and moves while a page comes to the front.
class PageView {
public:
    virtual ~PageView() = default;

    [[nodiscard]] virtual int ActivePageIndex() const = 0;
    // Whether the control holding the focus lies on the page in front.
    [[nodiscard]] virtual bool FocusOnActivePage() const = 0;
    // The control holding the focus; nullptr when it is none of ours.
    [[nodiscard]] virtual FocusHolder* FocusedControl() const = 0;
    // Moves the focus onto the page control itself, off the page that is hidden next.
    virtual void FocusPageControl() = 0;
    virtual void ShowPage(int index) = 0;
    // Gives the focus to the first control of the page, in tab order, that can take it.
    virtual void FocusFirstControlOf(int index) = 0;

protected:
    PageView() = default;
    PageView(const PageView&) = default;
    PageView& operator=(const PageView&) = default;
};

// Brings a page to the front in three steps: the focus leaves a control on
// the page in front (which may refuse, as the request allows; then the change
// ends), the page is shown, and the focus goes on to the first control of the
// new page that can take it. Returns whether the page came to the front.
bool BringPageToFront(PageView& view, int index, FocusRequest request);

// The page Ctrl+Tab (forward) or Ctrl+Shift+Tab brings, passing from the
// last page to the first and back; count must not be 0.
[[nodiscard]] int NeighbourPageIndex(int current, int count, bool forward);
