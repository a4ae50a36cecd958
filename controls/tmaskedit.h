// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/key_stroke.h"
#include "controls/mask_edit_state.h"
#include "controls/tcontrol.h"

#include <string>

class MaskEditView;

// The masked edit for the mask "0099;0; ". Its rules live in MaskEditState;
// a face hands the control its toolkit's keys, edits, mouse and focus, each
// in one call that changes the state and shows it, and its view only reads
// the state. The control raises the refusal of the check as EditMaskFailure.
class TMaskEdit : public TControl {
public:
    explicit TMaskEdit(TControl* parent);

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

    // What the view shows.
    [[nodiscard]] const MaskEditState& State() const;

    // A key pressed while the field holds the focus: the editing keys and
    // the typed text (EditCommandForKey), Esc
    // (restores the content of the move-in), Enter and Tab (check the content
    // as a focus move does; a refusal is shown and keeps the key). False when
    // the field leaves the key to the window, or a Tab to its face's focus move.
    bool KeyPressed(const KeyStroke& key) override;
    // A user's edit: shown, a beep when a character was refused and OnChange
    // through the dispatch when the content changed. A middle click's paste
    // is refused, as it would bypass the field's check of what is typed.
    EditResult Perform(const EditCommand& command) override;
    // Runs OnClick through the dispatch, after a click into the field.
    void Clicked();

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

protected:
    // Throws EditMaskFailure, after a beep and with the cursor on the first
    // empty required position, when the mark is set and position 1 or 2 is empty.
    void CheckFocusExit() override;
    // Restores the content as Esc does when the check would refuse.
    void DiscardRefusedChange() override;
    // A move into the field keeps its content for Esc to restore, and selects
    // it unless a mouse press brought the focus; a return shows the cursor
    // where the field holds it, as after a refusal.
    void TookFocus(FocusArrival arrival, FocusCause cause) override;

private:
    // Shows an edit, beeps on a refusal and runs OnChange on a change.
    void ShowEdit(MaskEditOutcome outcome);
    void MoveCursor(EditAction move, bool extend);

    MaskEditView& view_;
    MaskEditState state_;
};
