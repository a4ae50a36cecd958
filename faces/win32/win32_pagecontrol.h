// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

#include <vector>

class TPageControl;

// The view of a TPageControl: the common controls' tab row over the whole
// window, and the pages' windows above it in its display area. A press on
// a tab asks the control for the page; the tab row changes no page of its
// own, by mouse or key.
class Win32PageControl final : public Win32View<PageControlView> {
public:
    Win32PageControl(TPageControl& pageControl, HWND parent);

    void AddPage(TTabSheet& page) override;
    void ShowTabCaption(int index, const std::string& caption) override;
    void ShowPage(int index) override;

    [[nodiscard]] HWND FocusWindow() const override { return tabRow_; }
    // Where a tab lies on the tab row, in its pixels; empty for none.
    [[nodiscard]] RECT TabRect(int index) const;

protected:
    std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Measured() override;

private:
    TPageControl& pageControl_;
    HWND tabRow_;
    std::vector<HWND> pages_;
};
