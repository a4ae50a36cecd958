// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QFrame>

class TPanel;

// The view of a TPanel: a sunken single border and a lowered inner bevel.
class QtPanel : public QtView<QFrame, ControlView> {
public:
    QtPanel(TPanel& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
