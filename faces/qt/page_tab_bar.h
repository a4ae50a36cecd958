// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QTabBar>

// The tab row of a page control. It never changes the page itself: a tab
// click only asks for the page, a tab's accelerator is handed on, and its
// keys go on to the page control, which decides them.
class PageTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit PageTabBar(QWidget* parent);

signals:
    void pageRequested(int index);
    void acceleratorPressed(QKeyCombination key);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
