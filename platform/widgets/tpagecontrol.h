// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_exit.h"
#include "controls/page_change.h"
#include "platform/widgets/tcontrol.h"

#include <QWidget>

class PageTabBar;
class PageStack;
class TTabSheet;

// Pages behind a row of tabs; a page comes to the front as BringPageToFront
// says. The user changes pages by tab click, Ctrl+Tab, Ctrl+Shift+Tab and a
// tab's accelerator.
class TPageControl : public QWidget, public TControl, private PageView {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

    // Appends a page; TTabSheet's constructor does this.
    void AddPage(TTabSheet* page);

    [[nodiscard]] int PageCount() const;
    [[nodiscard]] TTabSheet* Page(int index) const;

    [[nodiscard]] TTabSheet* ActivePage() const;
    // A change made by the program never fails: a control that would refuse
    // to give up the focus drops its change instead.
    void SetActivePage(TTabSheet* page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int ActivePageIndex() const override;
    [[nodiscard]] bool FocusOnActivePage() const override;
    [[nodiscard]] FocusHolder* FocusedControl() const override;
    void FocusPageControl() override;
    void ShowPage(int index) override;
    void FocusFirstControlOf(int index) override;
    void PlaceChildren();

    PageTabBar* tabBar_;
    PageStack* stack_;
};
