// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>

// The pages of a page control inside their raised frame. A repaint that lies
// inside the frame, such as of a control on the page, leaves the frame alone.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit PageStack(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
