// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tedit.h"

#include "controls/control_face.h"
#include "controls/control_views.h"
#include "controls/text_acceptance.h"

#include <utility>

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

std::string TEdit::AcceptedUserText(std::string_view utf8Text)
{
    return Accepted(utf8Text, LineBreaks::LeftOut).text;
}

bool TEdit::UserEdited(std::string_view utf8Text)
{
    AcceptedText accepted = Accepted(utf8Text, LineBreaks::LeftOut);
    text_ = std::move(accepted.text);
    return accepted.whole;
}
