// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tbutton.h"

#include "controls/caption_marks.h"
#include "controls/control_face.h"
#include "controls/control_views.h"
#include "controls/event_dispatch.h"
#include "controls/focus_order.h"

TButton::TButton(TControl* parent)
    : TControl(parent, FocusKind::ByTabAndPress)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
}

const std::string& TButton::Caption() const
{
    return caption_;
}

void TButton::SetCaption(const std::string& cp1252Caption)
{
    caption_ = cp1252Caption;
    view_.ShowCaption(caption_);
}

void TButton::Click()
{
    EventDispatch::Instance().Dispatch(this, OnClick);
}

bool TButton::KeyPressed(const KeyStroke& key)
{
    const bool space = key.key == Key::Character && key.character == ' ';
    if (!key.WithoutControlOrAlt() || key.shift || !(space || key.key == Key::Enter)) {
        return false;
    }
    Click();
    return true;
}

bool TButton::AnswerAccelerator(char typed)
{
    if (!CanTakeFocus(*this) || !IsAcceleratorKey(caption_, typed)) {
        return false;
    }
    Click();
    return true;
}
