// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fixed_label.h"

#include "ui/fonts.h"

#include "platform/widgets/tlabel.h"

#include <QRect>

TLabel* PlaceFixedLabel(QWidget* parent, const char* name, const QRect& box)
{
    auto* label = new TLabel(parent);
    // Off before the box is set, so that the label keeps the box.
    label->SetAutoSize(false);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(MakeFont(Face::Verdana, 13));
    label->setGeometry(box);
    return label;
}

TLabel* PlaceListLabel(QWidget* parent, const char* name, const QRect& box)
{
    TLabel* label = PlaceFixedLabel(parent, name, box);
    label->SetWordWrap(true);
    return label;
}
