// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_label.h"

#include "ui/window_fonts.h"

#include "controls/tlabel.h"

TLabel* PlaceFixedLabel(TControl* parent, const char* name, const Box& box)
{
    auto* label = new TLabel(parent);
    // Off before the box is set, so that the label keeps the box.
    label->SetAutoSize(false);
    label->SetName(name);
    label->SetFont(Verdana13);
    label->SetBounds(box);
    return label;
}

TLabel* PlaceListLabel(TControl* parent, const char* name, const Box& box)
{
    TLabel* label = PlaceFixedLabel(parent, name, box);
    label->SetWordWrap(true);
    return label;
}
