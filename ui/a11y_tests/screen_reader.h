// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What a screen reader reads of a widget, through Qt's accessibility interfaces.
[[nodiscard]] QString ReadName(QObject* object);
[[nodiscard]] QString ReadValue(QObject* object);

// The widget that holds the keyboard focus; the window itself when no control has it.
[[nodiscard]] QWidget* KeyTarget(QWidget* window);

// Presses Tab until the focus reaches the target, at most the given number of
// times. Returns the names of the widgets the focus passed, in order.
[[nodiscard]] QStringList TabTo(QWidget* window, const QWidget* target, int mostPresses);
