// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tmemo.h"

#include "controls/control_face.h"

TMemo::TMemo(TControl* parent)
    : TCustomEdit(parent, FieldLines::Many)
    , view_(AdoptTextView(ControlFace::Current().MakeView(*this)))
{
    view_.ShowWordWrap(wordWrap_);
}

int TMemo::MaxLength() const
{
    return State().MaxLength();
}

void TMemo::SetMaxLength(int maxLength)
{
    EditState().SetMaxLength(maxLength);
}

bool TMemo::WordWrap() const
{
    return wordWrap_;
}

void TMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    view_.ShowWordWrap(wordWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    view_.ShowScrollBars(scrollBars);
}
