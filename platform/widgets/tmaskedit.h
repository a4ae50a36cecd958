// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QLineEdit>

#include <string>

// The masked edit for the mask "0099;0; ": four positions, shown as blanks
// while empty; positions 1 and 2 require a digit, 3 and 4 may stay empty.
// Typing overwrites the position at the cursor and takes digits only.
// While a change of the user leaves position 1 or 2 empty, the field refuses
// to give up the focus; Esc restores the content it held when the user moved in.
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
    // Types the characters one by one from the cursor; what is refused beeps.
    void Type(const QString& characters);
    // Puts a digit at the cursor, or into the first of several selected
    // positions after emptying them; false for anything else or past the end.
    [[nodiscard]] bool PutCharacter(QChar character);
    // Empties the selected positions, or the one before (Backspace) or at the cursor.
    void Erase(bool backwards);
    void Cut();
    void Paste();
    // Brings back the content held when the user moved in and clears the mark;
    // true when the content changed.
    bool Restore();
    void Show(const QString& content, int cursor);
    // Sets the mark and runs OnChange when the user's action changed the content.
    void UserChanged(const QString& before);
    [[nodiscard]] bool Refuses() const;

    bool modified_ = false;
    QString restoreContent_;
};
