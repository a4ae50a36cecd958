// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_tree.h"

#include "controls/tlabel.h"
#include "faces/qt/control_widget.h"

#include <QWidget>

std::vector<TLabel*> LabelsIn(const TControl& control)
{
    std::vector<TLabel*> labels;
    for (TControl* inside : control.Controls()) {
        if (auto* label = dynamic_cast<TLabel*>(inside))
            labels.push_back(label);
        const std::vector<TLabel*> deeper = LabelsIn(*inside);
        labels.insert(labels.end(), deeper.begin(), deeper.end());
    }
    return labels;
}

TLabel* LabelShownBy(const QWidget* widget)
{
    if (dynamic_cast<const ControlWidget*>(widget) == nullptr)
        return nullptr;
    return dynamic_cast<TLabel*>(ControlWidget::ControlOf(widget));
}
