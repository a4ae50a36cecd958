// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tmaskedit.h"

#include "controls/control_face.h"
#include "controls/control_failures.h"
#include "controls/control_views.h"
#include "controls/event_dispatch.h"

TMaskEdit::TMaskEdit(TControl* parent)
    : TControl(parent)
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

MaskEditState& TMaskEdit::State()
{
    return state_;
}

void TMaskEdit::Edited(MaskEditOutcome outcome)
{
    view_.ShowState();
    if (outcome.refused) {
        view_.Beep();
    }
    if (outcome.changed) {
        EventDispatch::Instance().Dispatch(this, OnChange);
    }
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
