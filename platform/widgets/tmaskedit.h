// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/mask_edit_state.h"
#include "platform/widgets/tcontrol.h"

#include <QLineEdit>

#include <string>

// The masked edit for the mask "0099;0; " over a line edit. Its rules live in
// MaskEditState; this class feeds it Qt's keys, mouse, clipboard and focus,
// shows its content, cursor and selection, beeps at a refused character and
// raises the refusal of the check as EditMaskFailure.
class TMaskEdit : public QLineEdit, public TControl {
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    // The four positions without the empty positions at the end; an empty
    // position before a digit stays a blank ("12 4").
    [[nodiscard]] std::string Text() const;
    // Fills the positions from the start: a digit takes a position, any other
    // character leaves it empty, characters past the fourth are dropped.
    // Clears the modified mark; runs OnChange at once when the content changes.
    void SetText(const std::string& cp1252Text);

    // The mark set by the user's changes; a change that fails the check keeps
    // the focus in the field.
    [[nodiscard]] bool Modified() const;

    void SelectAll();

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

protected:
    // Throws EditMaskFailure, after a beep and with the cursor on the first
    // empty required position, when the mark is set and position 1 or 2 is empty.
    void CheckFocusExit() override;
    // Restores the content as Esc does when the check would refuse.
    void DiscardRefusedChange() override;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Takes over a cursor or selection that the line edit moved itself (arrow
    // keys, the mouse), unless it is showing the state.
    void FollowSelection();
    // Puts the state's content, cursor and selection into the line edit.
    void Show();
    // Shows a user's edit, beeps when a character was refused and runs
    // OnChange when the content changed.
    void Edited(MaskEditOutcome outcome);
    void Type(const QString& characters);
    void Cut();
    void Copy();
    void Paste();

    MaskEditState state_;
    bool showing_ = false;
};
