// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tpagecontrol.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/page_stack.h"
#include "platform/widgets/page_tab_bar.h"
#include "platform/widgets/ttabsheet.h"

#include <QKeyEvent>

// Joins a tab bar and a stack of pages in which a page has the same index. A click on a tab,
// Ctrl+Tab and SetActivePage all go through BringPageToFront, which gets this control and the kind
// of request. ShowPage then moves only the tab bar, and its currentChanged signal turns the stack.
// The tab bar stands in for the whole control when it gets the focus.
TPageControl::TPageControl(QWidget* parent)
    : QWidget(parent)
    , TControl(static_cast<QWidget&>(*this))
    , tabBar_(new PageTabBar(this))
    , stack_(new PageStack(this))
{
    setFocusProxy(tabBar_);
    connect(tabBar_, &PageTabBar::pageRequested, this,
            [this](int index) { BringPageToFront(*this, index, FocusRequest::ByUser); });
    // The pages follow the tabs, whatever moved them.
    connect(tabBar_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
    PlaceChildren();
}

void TPageControl::AddPage(TTabSheet* page)
{
    // The page goes into the stack first: the first addTab makes its tab current and emits
    // currentChanged, and the stack must have that index by then.
    stack_->addWidget(page);
    tabBar_->addTab(Cp1252ToQString(page->Caption()));
    connect(page, &TTabSheet::captionChanged, this, [this, page] {
        // The index is looked up when the caption changes, not captured when the page is added.
        tabBar_->setTabText(stack_->indexOf(page), Cp1252ToQString(page->Caption()));
        PlaceChildren();
    });
    PlaceChildren();
}

int TPageControl::PageCount() const
{
    return stack_->count();
}

TTabSheet* TPageControl::Page(int index) const
{
    // The cast relies on AddPage putting only TTabSheet objects into the stack; an index out of
    // range gives null.
    return static_cast<TTabSheet*>(stack_->widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return static_cast<TTabSheet*>(stack_->currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    const int index = stack_->indexOf(page);
    // indexOf gives -1 for a page that is not in this control, and the call then does nothing.
    if (index >= 0) {
        // The reset brings page 1 to the front as its first action and must
        // reach its start state even while the masked edit holds a change it
        // would refuse: the field drops that change and lets the focus go.
        BringPageToFront(*this, index, FocusRequest::ByStep);
    }
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    // Other modifier bits, such as the keypad flag, are masked out so that they do not spoil the
    // exact comparisons below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool next = event->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier;
    // Shift+Tab usually arrives as Key_Backtab, but Key_Tab with Shift is accepted as well.
    const bool previous = (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Tab)
                          && modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((!next && !previous) || PageCount() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    BringPageToFront(*this, NeighbourPageIndex(tabBar_->currentIndex(), PageCount(), next), FocusRequest::ByUser);
}

void TPageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceChildren();
}

int TPageControl::ActivePageIndex() const
{
    return tabBar_->currentIndex();
}

bool TPageControl::FocusOnActivePage() const
{
    // The window remembers its focus widget even while it is inactive, so the answer does not
    // depend on activation. Focus on the page itself does not count, because isAncestorOf is false
    // for the widget itself.
    const QWidget* const focused = window()->focusWidget();
    const QWidget* const page = stack_->currentWidget();
    return focused != nullptr && page != nullptr && page->isAncestorOf(focused);
}

FocusHolder* TPageControl::FocusedControl() const
{
    return TControl::Of(window()->focusWidget());
}

void TPageControl::FocusPageControl()
{
    tabBar_->setFocus(Qt::OtherFocusReason);
}

void TPageControl::ShowPage(int index)
{
    tabBar_->setCurrentIndex(index);
}

// Walks the window's focus chain, which is a ring, from the page until it comes round to it again.
// If no control qualifies, the focus stays where it is.
void TPageControl::FocusFirstControlOf(int index)
{
    QWidget& page = *stack_->widget(index);
    for (QWidget* candidate = page.nextInFocusChain(); candidate != &page; candidate = candidate->nextInFocusChain()) {
        // The Tab bit is required, so a control with ClickFocus is passed over, as is one that
        // hands its focus to a proxy. isVisibleTo asks about visibility within the page, which
        // holds even while the page itself is hidden.
        if (page.isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && candidate->focusProxy() == nullptr && candidate->isEnabled() && candidate->isVisibleTo(&page)) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TPageControl::PlaceChildren()
{
    // Measured afresh on each call because a caption can change the hint. In a control of 400 by
    // 300 with a hint of 24, the stack starts at y 24 and is 276 high.
    const int tabHeight = tabBar_->sizeHint().height();
    tabBar_->setGeometry(0, 0, width(), tabHeight);
    stack_->setGeometry(0, tabHeight, width(), height() - tabHeight);
}
