// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/cp1252_text.h"

#include "base/cp1252.h"

QString Cp1252ToQString(const std::string& cp1252Text)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252Text));
}
