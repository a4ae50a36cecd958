// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The name that assistive technology reads for the widget.
[[nodiscard]] QString ReadName(QWidget& widget);
