// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "faces/qt/qt_view.h"

#include <QLineEdit>

class TMaskEdit;

// The view of a TMaskEdit: a line edit that hands the control the typed text,
// the clipboard's keys and menu, and the mouse's selection, and shows its
// content, cursor and selection. Its other keys reach the control through
// the window (TForm::KeyDown), and so does the click into it.
class QtMaskEdit : public QtView<QLineEdit, MaskEditView> {
public:
    QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent);

    void ShowState() override;
    void Beep() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Takes over a cursor or selection that the mouse moved, unless the line
    // edit is showing the state.
    void FollowSelection();
    // Has the control carry out the command and puts what it cut or copied onto the clipboard.
    void Perform(const EditCommand& command);

    TMaskEdit& maskEdit_;
    bool showing_ = false;
};
