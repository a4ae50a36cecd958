// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_maskedit.h"

#include <QApplication>

QtMaskEdit::QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent)
    : QtLineField(maskEdit, parent)
{
    setMaxLength(MaskEditState::PositionCount);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

std::string QtMaskEdit::ShownContent() const
{
    return field_.State().Content();
}

void QtMaskEdit::Beep()
{
    QApplication::beep();
}
