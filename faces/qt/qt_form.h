// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class TForm;

// The view of a TForm: a top-level window in the button-face colour with the
// minimise and maximise buttons. It tells the core of every change of its
// state and size that the window system makes, and shows the size the core
// answers. Tab and Shift+Tab move the focus in the core's tab order.
class QtForm : public QtView<QWidget, FormView> {
public:
    explicit QtForm(TForm& form);

    void ShowCaption(const std::string& caption) override;
    void SetClientSize(int width, int height) override;

protected:
    // Every widget of the window hands Tab and Shift+Tab up to here.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ReportClientArea();

    TForm& form_;
};
