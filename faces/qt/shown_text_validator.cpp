// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/shown_text_validator.h"

#include <utility>

ShownTextValidator::ShownTextValidator(std::function<QString()> shown, QObject* parent)
    : QValidator(parent)
    , shown_(std::move(shown))
{
}

QValidator::State ShownTextValidator::validate(QString& input, int& /*position*/) const
{
    return input == shown_() ? Acceptable : Invalid;
}
