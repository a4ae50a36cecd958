// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tform.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TForm::TForm()
    : TControl(nullptr, FocusKind::None)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
}

const std::string& TForm::Caption() const
{
    return caption_;
}

void TForm::SetCaption(const std::string& cp1252Caption)
{
    caption_ = cp1252Caption;
    view_.ShowCaption(caption_);
}

void TForm::SetClientSize(int width, int height)
{
    view_.SetClientSize(width, height);
}

bool TForm::PressAccelerator(const KeyStroke& key)
{
    return key.key == Key::Character && key.alt && !key.control && AnswerAccelerator(key.character);
}
