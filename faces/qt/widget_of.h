// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_label.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class TButton;
class TControl;
class TCustomLabel;
class TEdit;
class TMaskEdit;
class TMemo;

// The widget through which the face shows a control.
[[nodiscard]] QWidget* WidgetOf(const TControl* control);
[[nodiscard]] QPushButton* WidgetOf(const TButton* button);
[[nodiscard]] QtLabel* WidgetOf(const TCustomLabel* label);
[[nodiscard]] QLineEdit* WidgetOf(const TEdit* edit);
[[nodiscard]] QLineEdit* WidgetOf(const TMaskEdit* maskEdit);
[[nodiscard]] QPlainTextEdit* WidgetOf(const TMemo* memo);
