// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

#include <functional>

// Lets a line edit hold only what its control shows: an edit the widget
// would make on its own, by a key binding or a drag, is undone at once, and
// the control's rules stay the only ones.
class ShownTextValidator : public QValidator {
    Q_OBJECT

public:
    ShownTextValidator(std::function<QString()> shown, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    std::function<QString()> shown_;
};
