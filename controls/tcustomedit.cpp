// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tcustomedit.h"

#include "controls/control_views.h"
#include "controls/event_dispatch.h"
#include "controls/memo_text.h"

#include <utility>

TCustomEdit::TCustomEdit(TControl* parent, FieldLines lines)
    : TControl(parent, FocusKind::ByTabAndPress)
    , lines_(lines)
    , state_(lines == FieldLines::Many ? LineBreaks::AsCrLf : LineBreaks::LeftOut)
{
}

const std::string& TCustomEdit::Text() const
{
    return state_.Text();
}

void TCustomEdit::SetText(const std::string& cp1252Text)
{
    // A memo compares as it holds the text, so that another form of the same line breaks changes nothing.
    if (!state_.SetText(lines_ == FieldLines::Many ? WithCrLfLineBreaks(cp1252Text) : cp1252Text)) {
        return;
    }
    RequestViewUpdate();
    if (OnChange) {
        OnChange(this);
    }
}

void TCustomEdit::SelectAll()
{
    state_.SelectAll();
    RequestViewUpdate();
}

const TextEditState& TCustomEdit::State() const
{
    return state_;
}

bool TCustomEdit::KeyPressed(const KeyStroke& key)
{
    return PerformKeyCommand(*this, key, lines_);
}

EditResult TCustomEdit::Perform(const EditCommand& command)
{
    TextEditOutcome outcome = state_.Perform(command);
    // The toolkit shows its own selection already.
    if (command.action != EditAction::Select) {
        RequestViewUpdate();
    }
    if (outcome.changed) {
        EventDispatch::Instance().Dispatch(this, OnChange);
    }
    return {true, std::move(outcome.clipboardText)};
}

TextEditState& TCustomEdit::EditState()
{
    return state_;
}

void TCustomEdit::TookFocus(FocusArrival arrival, FocusCause cause)
{
    if (arrival == FocusArrival::MovedIn && cause != FocusCause::Click && lines_ == FieldLines::One) {
        SelectAll();
        return;
    }
    if (arrival == FocusArrival::Returned) {
        RequestViewUpdate();
    }
}

void TCustomEdit::ApplyViewUpdate()
{
    textView_->ShowState();
}
