// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tgroupbox.h"

#include "platform/widgets/cp1252_text.h"

// Gives QGroupBox a caption in Windows-1252; the text lives in Qt's title and is converted on each
// read and write.
TGroupBox::TGroupBox(QWidget* parent)
    : QGroupBox(parent)
    , TControl(static_cast<QWidget&>(*this))
{
}

std::string TGroupBox::Caption() const
{
    return QStringToCp1252(title());
}

void TGroupBox::SetCaption(const std::string& cp1252Caption)
{
    setTitle(Cp1252ToQString(cp1252Caption));
}
