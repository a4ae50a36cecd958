// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_panel.h"

#include "controls/tpanel.h"

#include <QPainter>
#include <qdrawutil.h>

QtPanel::QtPanel(TPanel& panel, QWidget* parent)
    : QtView(panel, parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void QtPanel::paintEvent(QPaintEvent* /*event*/)
{
    // QFrame's sunken border, then the lowered inner bevel one pixel inside it.
    QPainter painter(this);
    qDrawShadePanel(&painter, frameRect(), palette(), true, lineWidth());
    qDrawShadeRect(&painter, contentsRect(), palette(), true, 1);
}
