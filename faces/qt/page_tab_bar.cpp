// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/page_tab_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

PageTabBar::PageTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(true);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

void PageTabBar::mousePressEvent(QMouseEvent* event)
{
    const int index = tabAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0) {
        QTabBar::mousePressEvent(event);
        return;
    }
    event->accept();
    if (index != currentIndex()) {
        emit pageRequested(index);
    }
}

void PageTabBar::keyPressEvent(QKeyEvent* event)
{
    // The window has left the key: Qt's tab row would change the page with
    // an arrow, whatever modifier is held.
    event->ignore();
}

void PageTabBar::wheelEvent(QWheelEvent* event)
{
    // The mouse wheel does not change pages.
    event->ignore();
}
