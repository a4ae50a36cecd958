// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_label.h"

#include "ui/control_placement.h"
#include "ui/fonts.h"

#include "platform/widgets/tlabel.h"

// Places a label in Verdana of 13 pixels, then fixes its size and lets its text wrap.
TLabel* PlaceListLabel(QWidget* parent, const char* name, const QRect& box)
{
    auto* label = PlaceControl<TLabel>(parent, name, box, MakeFont(Face::Verdana, 13));
    // Off so that a long list wraps within the box instead of resizing it.
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    return label;
}
