// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class PageTabBar;
class PageStack;
class TPageControl;

// The view of a TPageControl: a row of tabs over a stack of pages. A tab
// click asks the control for a page; the keys of the tab row and the tabs'
// accelerators reach the control through the window (TForm::KeyDown).
class QtPageControl : public QtView<QWidget, PageControlView> {
public:
    QtPageControl(TPageControl& pageControl, QWidget* parent);

    void AddPage(TTabSheet& page) override;
    void ShowTabCaption(int index, const std::string& caption) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage(int index) override;
    void PlaceChildren();

    TPageControl& pageControl_;
    PageTabBar* tabBar_;
    PageStack* stack_;
};
