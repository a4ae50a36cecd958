// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QPushButton>

class TButton;

// The view of a TButton: a push button that shows its caption, the focus and
// the mouse's press. Its clicks, by mouse, key or accelerator, are the
// window's (TForm), so Qt's button takes no key itself.
class QtButton : public QtView<QPushButton, CaptionView> {
public:
    QtButton(TButton& button, QWidget* parent);

    void ShowCaption(const std::string& caption) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
