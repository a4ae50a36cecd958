// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tedit.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TEdit::TEdit(TControl* parent)
    : TControl(parent, FocusKind::ByTabAndPress)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
}

const std::string& TEdit::Text() const
{
    return text_;
}

void TEdit::SetText(const std::string& cp1252Text)
{
    text_ = cp1252Text;
    view_.ShowText(text_);
}

void TEdit::UserEdited(const std::string& cp1252Text)
{
    text_ = cp1252Text;
}
