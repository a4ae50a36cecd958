// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/cp1252_validator.h"

#include "controls/tedit.h"
#include "faces/qt/cp1252_text.h"

#include <algorithm>

Cp1252Validator::Cp1252Validator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State Cp1252Validator::validate(QString& input, int& position) const
{
    position = static_cast<int>(TEdit::AcceptedUserText(input.left(position).toStdString()).size());
    input = Cp1252ToQString(TEdit::AcceptedUserText(input.toStdString()));
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}
