// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tmaskedit.h"
#include "faces/qt/qt_line_field.h"

// The view of a TMaskEdit: a line edit that hands the control the keys the
// window left, the mouse's selection and the clipboard, and shows its
// content, cursor and selection. The click into it comes through the window.
class QtMaskEdit : public QtLineField<MaskEditView, TMaskEdit> {
public:
    QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent);

    void Beep() override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
