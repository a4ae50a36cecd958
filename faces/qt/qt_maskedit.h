// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/mask_edit_state.h"
#include "faces/qt/qt_view.h"

#include <QLineEdit>

class TMaskEdit;

// The view of a TMaskEdit: a line edit that feeds the control's state Qt's
// keys, mouse, clipboard and focus, and shows its content, cursor and selection.
class QtMaskEdit : public QtView<QLineEdit, MaskEditView> {
public:
    QtMaskEdit(TMaskEdit& maskEdit, QWidget* parent);

    void ShowState() override;
    void Beep() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Takes over a cursor or selection that the line edit moved itself (arrow
    // keys, the mouse), unless it is showing the state.
    void FollowSelection();
    void Type(const QString& characters);
    void Cut();
    void Copy();
    void Paste();

    TMaskEdit& maskEdit_;
    bool showing_ = false;
};
