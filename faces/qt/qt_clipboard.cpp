// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_clipboard.h"

#include "controls/memo_text.h"
#include "faces/qt/cp1252_text.h"

#include <QApplication>

QtClipboard::QtClipboard(QClipboard::Mode mode)
    : mode_(mode)
{
}

std::string QtClipboard::Text() const
{
    return QApplication::clipboard()->text(mode_).toStdString();
}

void QtClipboard::SetText(const std::string& cp1252Text)
{
    QApplication::clipboard()->setText(Cp1252ToQString(WithLfLineBreaks(cp1252Text)), mode_);
}
