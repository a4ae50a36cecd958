// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class PageTabBar;
class PageStack;
class TPageControl;

// The view of a TPageControl: a row of tabs over a stack of pages. A tab
// click, Ctrl+Tab, Ctrl+Shift+Tab and a tab's accelerator ask the control
// for a page.
class QtPageControl : public QtView<QWidget, PageControlView> {
public:
    QtPageControl(TPageControl& pageControl, QWidget* parent);

    void AddPage(TTabSheet& page) override;
    void ShowTabCaption(int index, const std::string& caption) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int ActivePageIndex() const override;
    [[nodiscard]] bool FocusOnActivePage() const override;
    void FocusPageControl() override;
    void ShowPage(int index) override;
    void FocusFirstControlOf(int index) override;
    void PlaceChildren();

    TPageControl& pageControl_;
    PageTabBar* tabBar_;
    PageStack* stack_;
};
