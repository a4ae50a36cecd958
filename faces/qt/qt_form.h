// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class TForm;

// The view of a TForm: a top-level window in the button-face colour, of a
// fixed size. Its keys, Tab among them, go to the form (FocusGateApplication).
// The view of a TForm: a top-level window in the button-face colour with the
// minimise and maximise buttons. It tells the core of every change of its
// state and size that the window system makes, and shows the size the core
// answers. Its keys, Tab among them, go to the form (FocusGateApplication).
class QtForm : public QtView<QWidget, FormView> {
public:
    explicit QtForm(TForm& form);

    void ShowCaption(const std::string& caption) override;
    void SetClientSize(int width, int height) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ReportClientArea();

    TForm& form_;
};
