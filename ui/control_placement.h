// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/cp1252_text.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

// A control of the window, named as on the form, at its place in its parent.
template <class Control>
[[nodiscard]] Control* PlaceControl(QWidget* parent, const char* name, const QRect& box,
                                    const QFont& font)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(box);
    control->setFont(font);
    return control;
}

// A German text of the source (UTF-8) as the controls hold it (Windows-1252).
[[nodiscard]] inline std::string FormText(const char* utf8Text)
{
    return QStringToCp1252(QString::fromUtf8(utf8Text));
}
