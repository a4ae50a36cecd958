// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"

#include <QColor>
#include <QFont>
#include <QWidget>

// The plain look of a control in Qt's terms.

[[nodiscard]] QColor QtColour(Rgb colour);

// The font: the first family at hand, with whole-pixel advances and no kerning.
[[nodiscard]] QFont QtFont(const FontSpec& font);

// Gives the widget's text a fixed colour; the window-text colour leaves it as it is.
void SetTextColour(QWidget& widget, TextColour colour);
