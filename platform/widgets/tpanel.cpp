// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tpanel.h"

#include <QPainter>
#include <qdrawutil.h>

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void TPanel::paintEvent(QPaintEvent* /*event*/)
{
    // QFrame's sunken border, then the lowered inner bevel one pixel inside it.
    QPainter painter(this);
    qDrawShadePanel(&painter, frameRect(), palette(), true, lineWidth());
    qDrawShadeRect(&painter, contentsRect(), palette(), true, 1);
}
