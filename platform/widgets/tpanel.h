// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QFrame>

// A container with a sunken single border and a lowered inner bevel.
class TPanel : public QFrame, public TControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
