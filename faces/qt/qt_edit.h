// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tedit.h"
#include "faces/qt/qt_line_field.h"

// The view of a TEdit: a line edit that hands the edit box besides its keys
// an input method's and a drop's text.
class QtEdit : public QtLineField<EditView, TEdit> {
public:
    QtEdit(TEdit& edit, QWidget* parent);

protected:
    [[nodiscard]] std::string ShownContent() const override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
