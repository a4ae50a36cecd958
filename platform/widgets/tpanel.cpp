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

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // The lowered inner bevel, one pixel inside the sunken border.
    QPainter painter(this);
    qDrawShadeRect(&painter, contentsRect(), palette(), true, 1);
}
