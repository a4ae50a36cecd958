// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/screen_placement.h"

#include "controls/window_placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

Box BoxOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The window's frame: its real one once framed, before that a title bar and
// borders as the style draws them.
QRect ExpectedFrame(const QWidget& window)
{
    if (window.frameGeometry() != window.geometry()) {
        return window.frameGeometry();
    }
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return window.geometry().adjusted(-border, -titleBar - border, border, border);
}

} // namespace

void ShowOnScreen(QWidget& window)
{
    if (const QScreen* const screen = window.screen()) {
        const QRect frame = ExpectedFrame(window);
        const Point placed = CentredInArea(BoxOf(frame), BoxOf(screen->availableGeometry()));
        // The client area is placed, not the frame: the window manager then
        // keeps the client area where it is when the window takes a new size.
        window.setGeometry(window.geometry().translated(QPoint(placed.x, placed.y) - frame.topLeft()));
    }
    window.show();
}
