// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tmaskedit.h"

#include "base/cp1252.h"
#include "controls/control_face.h"
#include "controls/control_failures.h"
#include "controls/control_views.h"
#include "controls/edit_keys.h"
#include "controls/event_dispatch.h"
#include "controls/focus_exit.h"

#include <algorithm>
#include <utility>

TMaskEdit::TMaskEdit(TControl* parent)
    : TControl(parent, FocusKind::ByTabAndPress)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
    view_.ShowState();
}

std::string TMaskEdit::Text() const
{
    return state_.Text();
}

void TMaskEdit::SetText(const std::string& cp1252Text)
{
    if (!state_.SetText(cp1252Text)) {
        return;
    }
    view_.ShowState();
    if (OnChange) {
        OnChange(this);
    }
}

bool TMaskEdit::Modified() const
{
    return state_.Modified();
}

void TMaskEdit::SelectAll()
{
    state_.SelectAll();
    view_.ShowState();
}

const MaskEditState& TMaskEdit::State() const
{
    return state_;
}

bool TMaskEdit::KeyPressed(const KeyStroke& key)
{
    if (PerformKeyCommand(*this, key, FieldLines::One)) {
        return true;
    }
    switch (key.key) {
    case Key::Escape:
        // An Esc with nothing to restore goes on to the window.
        if (const MaskEditEscape escape = state_.Escape(); escape.used) {
            ShowEdit({escape.changed, false});
            return true;
        }
        return false;
    case Key::Enter:
        // What passes the check goes on to the window.
        return !FocusMayLeave(this, FocusRequest::ByUser);
    case Key::Tab:
        // With Ctrl the key asks the page control for another page, which asks the field in turn.
        return key.WithoutControlOrAlt() && !FocusMayLeave(this, FocusRequest::ByUser);
    default:
        return false;
    }
}

EditResult TMaskEdit::Perform(const EditCommand& command)
{
    EditResult result{true, {}};
    MaskEditOutcome outcome;
    switch (command.action) {
    case EditAction::Type:
    case EditAction::Paste:
        outcome = state_.Type(HeldCp1252(command.text));
        outcome.refused = outcome.refused || !Utf8ToCp1252(command.text);
        break;
    case EditAction::PasteSelection:
        // Refused without a beep, as no key was typed.
        break;
    case EditAction::Backspace:
    case EditAction::DeleteWordBackward:
        // Nothing moves along in the field, so a word is the one position.
        outcome = state_.Backspace();
        break;
    case EditAction::Delete:
    case EditAction::DeleteWordForward:
        outcome = state_.Delete();
        break;
    case EditAction::Cut: {
        MaskEditCut cut = state_.Cut();
        result.clipboardText = std::move(cut.clipboardText);
        outcome.changed = cut.changed;
        break;
    }
    case EditAction::Copy:
        result.clipboardText = state_.SelectedText();
        break;
    case EditAction::SelectAll:
        state_.SelectAll();
        break;
    case EditAction::Undo:
        outcome = state_.Undo();
        break;
    case EditAction::MoveLeft:
    case EditAction::MoveRight:
    case EditAction::MoveWordLeft:
    case EditAction::MoveWordRight:
    case EditAction::MoveHome:
    case EditAction::MoveEnd:
        MoveCursor(command.action, command.extend);
        break;
    case EditAction::Select:
        // The toolkit shows it already.
        state_.Select(command.anchor, command.cursor);
        return result;
    }
    ShowEdit(outcome);
    return result;
}

void TMaskEdit::ShowEdit(MaskEditOutcome outcome)
{
    view_.ShowState();
    if (outcome.refused) {
        view_.Beep();
    }
    if (outcome.changed) {
        EventDispatch::Instance().Dispatch(this, OnChange);
    }
}

void TMaskEdit::MoveCursor(EditAction move, bool extend)
{
    const int anchor = state_.Anchor();
    const int cursor = state_.Cursor();
    // Without Shift an arrow first ends the selection at its side.
    const bool collapse = !extend && state_.HasSelection();
    int to = cursor;
    switch (move) {
    case EditAction::MoveLeft:
        to = collapse ? std::min(anchor, cursor) : cursor - 1;
        break;
    case EditAction::MoveRight:
        to = collapse ? std::max(anchor, cursor) : cursor + 1;
        break;
    case EditAction::MoveHome:
    case EditAction::MoveWordLeft:
        // In a field as short as this, a word is its whole content.
        to = 0;
        break;
    default:
        to = MaskEditState::PositionCount; // MoveEnd
        break;
    }
    state_.Select(extend ? anchor : to, to);
}

void TMaskEdit::Clicked()
{
    EventDispatch::Instance().Dispatch(this, OnClick);
}

void TMaskEdit::CheckFocusExit()
{
    if (state_.Check()) {
        return;
    }
    // The focus has not left yet: whatever asked keeps it here.
    view_.ShowState();
    view_.Beep();
    throw EditMaskFailure();
}

void TMaskEdit::DiscardRefusedChange()
{
    const bool changed = state_.DropRefusedChange();
    view_.ShowState();
    if (changed && OnChange) {
        OnChange(this);
    }
}

void TMaskEdit::TookFocus(FocusArrival arrival, FocusCause cause)
{
    state_.FocusArrived(arrival);
    if (arrival == FocusArrival::MovedIn && cause != FocusCause::Click) {
        state_.SelectAll();
    }
    view_.ShowState();
}
