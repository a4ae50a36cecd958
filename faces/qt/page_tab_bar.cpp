// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/page_tab_bar.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QWheelEvent>

PageTabBar::PageTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(true);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

bool PageTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (int index = 0; index < count(); ++index) {
            if (QKeySequence::mnemonic(tabText(index)) == key) {
                emit pageRequested(index);
                return true;
            }
        }
    }
    return QTabBar::event(event);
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
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0) {
        QTabBar::keyPressEvent(event);
        return;
    }
    const int index = currentIndex() + step;
    if (index >= 0 && index < count()) {
        emit pageRequested(index);
    }
}

void PageTabBar::wheelEvent(QWheelEvent* event)
{
    // The mouse wheel does not change pages.
    event->ignore();
}
