// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

// The tab row of a page control. It never changes the page itself: a tab
// click only asks for the page, and the keys are the page control's, which
// the window hands it.
class PageTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit PageTabBar(QWidget* parent);

signals:
    void pageRequested(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
