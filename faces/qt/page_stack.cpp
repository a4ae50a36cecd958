// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/page_stack.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

PageStack::PageStack(QWidget* parent)
    : QStackedWidget(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setContentsMargins(2, 2, 2, 2);
}

void PageStack::paintEvent(QPaintEvent* event)
{
    // The frame, as QFrame paints it, lies outside the contents.
    if (!(event->region() - contentsRect()).isEmpty()) {
        QPainter painter(this);
        qDrawShadePanel(&painter, frameRect(), palette(), false, lineWidth());
    }
}
