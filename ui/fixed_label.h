// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Box;
class TControl;
class TLabel;

// A label that shows a value in a box of fixed size, in Verdana 13.
[[nodiscard]] TLabel* PlaceFixedLabel(TControl* parent, const char* name, const Box& box);

// A fixed label that lists values, breaking its text into lines at blanks.
[[nodiscard]] TLabel* PlaceListLabel(TControl* parent, const char* name, const Box& box);
