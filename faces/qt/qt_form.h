// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class TForm;

// The view of a TForm: a top-level window in the button-face colour, of a
// fixed size. Its keys, Tab among them, go to the form (FocusGateApplication).
class QtForm : public QtView<QWidget, FormView> {
public:
    explicit QtForm(TForm& form);

    void ShowCaption(const std::string& caption) override;
    void SetClientSize(int width, int height) override;
};
