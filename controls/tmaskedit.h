// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/mask_edit_state.h"
#include "controls/tcontrol.h"

#include <string>

class MaskEditView;

// The masked edit for the mask "0099;0; ". Its rules live in MaskEditState;
// a face feeds the state its toolkit's keys, mouse, clipboard and focus and
// shows the state. The control raises the refusal of the check as EditMaskFailure.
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

    // The state a face feeds with the user's input.
    [[nodiscard]] MaskEditState& State();
    // Shows a user's edit, beeps when a character was refused and runs
    // OnChange through the dispatch when the content changed.
    void Edited(MaskEditOutcome outcome);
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

private:
    MaskEditView& view_;
    MaskEditState state_;
};
