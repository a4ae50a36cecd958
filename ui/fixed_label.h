// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Box;
class QWidget;
class TLabel;

// A label that shows a value in a box of fixed size, in Verdana 13.
[[nodiscard]] TLabel* PlaceFixedLabel(QWidget* parent, const char* name, const Box& box);

// A fixed label that lists values, breaking its text into lines at blanks.
[[nodiscard]] TLabel* PlaceListLabel(QWidget* parent, const char* name, const Box& box);
