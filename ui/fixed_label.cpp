// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_label.h"

#include "ui/window_fonts.h"

#include "platform/widgets/qt_look.h"
#include "platform/widgets/tlabel.h"

TLabel* PlaceFixedLabel(QWidget* parent, const char* name, const Box& box)
{
    auto* label = new TLabel(parent);
    // Off before the box is set, so that the label keeps the box.
    label->SetAutoSize(false);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(QtFont(Verdana13));
    label->setGeometry(box.left, box.top, box.width, box.height);
    return label;
}

TLabel* PlaceListLabel(QWidget* parent, const char* name, const Box& box)
{
    TLabel* label = PlaceFixedLabel(parent, name, box);
    label->SetWordWrap(true);
    return label;
}
