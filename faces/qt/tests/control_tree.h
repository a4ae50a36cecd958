// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QWidget;
class TControl;
class TLabel;

// Every label inside the control, at any depth, in the order they were built.
[[nodiscard]] std::vector<TLabel*> LabelsIn(const TControl& control);

// The label the widget shows, or nullptr when it shows none.
[[nodiscard]] TLabel* LabelShownBy(const QWidget* widget);
