// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/page_stack.h"

#include "platform/widgets/bevel_frame.h"

#include <QPaintEvent>
#include <QPainter>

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
        DrawBevelledPanel(painter, frameRect(), palette(), false, lineWidth());
    }
}
