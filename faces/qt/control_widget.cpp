// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/control_widget.h"

#include <QWidget>

Qt::FocusPolicy FocusPolicyOf(FocusKind kind)
{
    switch (kind) {
    case FocusKind::ByTabAndPress:
        return Qt::StrongFocus;
    case FocusKind::None:
        break;
    }
    return Qt::NoFocus;
}

ControlWidget::ControlWidget(TControl& control)
    : control_(control)
{
}

TControl* ControlWidget::ControlOf(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const auto* shown = dynamic_cast<const ControlWidget*>(widget)) {
            return &shown->control_;
        }
    }
    return nullptr;
}
