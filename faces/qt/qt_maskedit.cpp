// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_maskedit.h"

#include <QApplication>
#include <QMouseEvent>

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

void QtMaskEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QtLineField::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        field_.Clicked();
    }
}

bool QtMaskEdit::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab, which the field may keep.
    KeyStroke tab;
    tab.key = Key::Tab;
    tab.shift = !next;
    return field_.KeyPressed(tab) || QLineEdit::focusNextPrevChild(next);
}

void QtMaskEdit::Beep()
{
    QApplication::beep();
}
