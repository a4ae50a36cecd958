// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tgroupbox.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TGroupBox::TGroupBox(TControl* parent)
    : TControl(parent, FocusKind::None)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
}

const std::string& TGroupBox::Caption() const
{
    return caption_;
}

void TGroupBox::SetCaption(const std::string& cp1252Caption)
{
    caption_ = cp1252Caption;
    view_.ShowCaption(caption_);
}
