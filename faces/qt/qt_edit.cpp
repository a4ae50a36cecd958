// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_edit.h"

#include <QDropEvent>
#include <QInputMethodEvent>

QtEdit::QtEdit(TEdit& edit, QWidget* parent)
    : QtLineField(edit, parent)
{
}

std::string QtEdit::ShownContent() const
{
    return field_.Text();
}

void QtEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() && event->replacementLength() == 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    CommitInto(field_, *event, cursorPosition());
    // The line edit shows what the method still composes.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

void QtEdit::dropEvent(QDropEvent* event)
{
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    DropInto(field_, *event);
}
