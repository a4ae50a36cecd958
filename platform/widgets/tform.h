// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QWidget>

#include <string>

// A top-level window in the button-face colour. OnCreate runs once, after
// all controls exist and before the window is first shown (TApplication::CreateForm).
class TForm : public QWidget, public TControl {
    Q_OBJECT

public:
    TForm();

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    // The size of the area inside the window's border and title bar.
    void SetClientSize(int width, int height);

    TNotifyEvent OnCreate;
};
