// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QPushButton>

#include <string>

// A push button; OnClick runs on a mouse click, on Space or Enter while the
// button has the focus, and on its accelerator ("&Neu": Alt+N).
class TButton : public QPushButton, public TControl {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    TNotifyEvent OnClick;

protected:
    bool event(QEvent* event) override;
};
