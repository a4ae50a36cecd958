// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/page_stack.h"

#include <QPaintEvent>

PageStack::PageStack(QWidget* parent)
    : QStackedWidget(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setContentsMargins(2, 2, 2, 2);
}

void PageStack::paintEvent(QPaintEvent* event)
{
    // The frame lies outside the contents; QFrame paints nothing else.
    if (!(event->region() - contentsRect()).isEmpty()) {
        QStackedWidget::paintEvent(event);
    }
}
