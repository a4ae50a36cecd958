// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_frame_quit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstFrameQuit::FirstFrameQuit(QWidget& window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own paint event comes first; its children are painted in the
    // same pass, so quitting from the next turn of the loop leaves a whole frame.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}
