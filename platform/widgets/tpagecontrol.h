// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_exit.h"
#include "platform/widgets/tcontrol.h"

#include <QWidget>

class PageTabBar;
class PageStack;
class TTabSheet;

// Pages behind a row of tabs. A page comes to the front in three steps:
// the focus leaves a control on the page in front (a control may refuse, and
// then the change ends), the page is shown, and the focus goes on to the first
// control of the new page, in tab order, that can take it.
// The user changes pages by tab click, Ctrl+Tab, Ctrl+Shift+Tab and a tab's
// accelerator.
class TPageControl : public QWidget, public TControl {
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
    void ShowPage(int index, FocusRequest request);
    void FocusFirstControlOf(QWidget& page);
    void PlaceChildren();

    PageTabBar* tabBar_;
    PageStack* stack_;
};
