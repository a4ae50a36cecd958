// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tmaskedit.h"
#include "faces/qt/qt_line_field.h"

// The view of a TMaskEdit: a line edit that hands the control Qt's keys,
// mouse and clipboard, and shows its content, cursor and selection.
class QtMaskEdit : public QtLineField<MaskEditView, TMaskEdit> {
public:
    QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent);

    void Beep() override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
