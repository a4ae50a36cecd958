// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/cp1252_validator.h"

#include "faces/qt/cp1252_text.h"

#include <algorithm>

Cp1252Validator::Cp1252Validator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State Cp1252Validator::validate(QString& input, int& position) const
{
    position = static_cast<int>(AcceptedInput(input.left(position)).size());
    input = AcceptedInput(input);
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}
