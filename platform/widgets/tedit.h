// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QLineEdit>

#include <string>

// A one-line text box; only characters Windows-1252 can hold enter it.
class TEdit : public QLineEdit, public TControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& cp1252Text);
};
