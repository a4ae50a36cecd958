// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;
class TLabel;

// A label that lists values: fixed in size, breaking its text at blanks.
[[nodiscard]] TLabel* PlaceListLabel(QWidget* parent, const char* name, const QRect& box);
