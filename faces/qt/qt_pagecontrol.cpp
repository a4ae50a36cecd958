// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_pagecontrol.h"

#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/mnemonic_text.h"
#include "faces/qt/page_stack.h"
#include "faces/qt/page_tab_bar.h"
#include "faces/qt/widget_of.h"

QtPageControl::QtPageControl(TPageControl& pageControl, QWidget* parent)
    : QtView(pageControl, parent)
    , pageControl_(pageControl)
    , tabBar_(new PageTabBar(this))
    , stack_(new PageStack(this))
{
    // A press on a tab gives the tab row the focus; one on a page's area
    // reaches no control that takes it, as Qt looks for one up the parents.
    tabBar_->setFocusPolicy(focusPolicy());
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(tabBar_);
    connect(tabBar_, &PageTabBar::pageRequested, this, [this](int index) { pageControl_.RequestPage(index); });
    // The pages follow the tabs, whatever moved them.
    connect(tabBar_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
    PlaceChildren();
}

void QtPageControl::AddPage(TTabSheet& page)
{
    stack_->addWidget(WidgetOf(&page));
    tabBar_->addTab(MnemonicText(page.Caption()));
    PlaceChildren();
}

void QtPageControl::ShowTabCaption(int index, const std::string& caption)
{
    tabBar_->setTabText(index, MnemonicText(caption));
    PlaceChildren();
}

void QtPageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceChildren();
}

void QtPageControl::ShowPage(int index)
{
    tabBar_->setCurrentIndex(index);
}

void QtPageControl::PlaceChildren()
{
    const int tabHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(0, 0, width(), tabHeight);
    stack_->setGeometry(0, tabHeight, width(), height() - tabHeight);
}
