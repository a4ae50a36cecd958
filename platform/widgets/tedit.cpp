// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tedit.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/cp1252_validator.h"

// Qt's box holds the text, and Text and SetText convert it at the boundary to Windows-1252 bytes.
// The box owns the validator as its parent.
TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setValidator(new Cp1252Validator(this));
}

std::string TEdit::Text() const
{
    return QStringToCp1252(text());
}

void TEdit::SetText(const std::string& cp1252Text)
{
    setText(Cp1252ToQString(cp1252Text));
}
