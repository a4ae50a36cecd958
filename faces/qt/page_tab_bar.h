// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

// The tab row of a page control. It never changes the page itself: a tab
// click, an arrow key and a tab's accelerator only ask for the page, and the
// page control decides whether the focus may leave the page in front.
class PageTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit PageTabBar(QWidget* parent);

signals:
    void pageRequested(int index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
