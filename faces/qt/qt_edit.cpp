// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_edit.h"

#include "controls/tedit.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/cp1252_validator.h"

QtEdit::QtEdit(TEdit& edit, QWidget* parent)
    : QtView(edit, parent)
    , edit_(edit)
{
    setValidator(new Cp1252Validator(this));
    connect(this, &QLineEdit::textEdited, this,
            [this, &edit](const QString& text) {
                if (!edit.UserEdited(text.toStdString())) {
                    ShowState();
                }
            });
}

void QtEdit::ShowState()
{
    setText(Cp1252ToQString(edit_.Text()));
    // A long text shows from its beginning, as a narrow box should show an address.
    setCursorPosition(0);
}
