// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QPushButton>

class TButton;

// The view of a TButton: a push button that hands its accelerator to the window's controls.
class QtButton : public QtView<QPushButton, CaptionView> {
public:
    QtButton(TButton& button, QWidget* parent);

    void ShowCaption(const std::string& caption) override;

protected:
    bool event(QEvent* event) override;

private:
    TButton& button_;
};
