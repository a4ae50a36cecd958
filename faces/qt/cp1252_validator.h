// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Lets into a line edit only what an edit box takes of the input (TEdit::AcceptedUserText).
class Cp1252Validator : public QValidator {
    Q_OBJECT

public:
    explicit Cp1252Validator(QObject* parent);

    State validate(QString& input, int& position) const override;
};
