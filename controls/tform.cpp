// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tform.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

#include <utility>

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

TFormBorderStyle TForm::BorderStyle() const
{
    return borderStyle_;
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle)
{
    borderStyle_ = borderStyle;
}

void TForm::SetClientSize(int width, int height)
{
    ownWidth_ = width;
    ownHeight_ = height;
    if (windowState_ == TWindowState::wsNormal) {
        view_.SetClientSize(width, height);
        TakeClientArea(width, height);
    }
}

TWindowState TForm::WindowState() const
{
    return windowState_;
}

void TForm::ClientAreaChanged(TWindowState state, int width, int height)
{
    const TWindowState before = std::exchange(windowState_, state);
    if (state == TWindowState::wsMinimized) {
        return;
    }
    if (state == TWindowState::wsMaximized || borderStyle_ == TFormBorderStyle::bsSizeable) {
        TakeClientArea(width, height);
        return;
    }
    // Restoring a maximised window, the window system brings back its size
    // itself and may tell of the state first; any other change of size in the
    // normal state is an edge dragged, which springs back.
    if (before != TWindowState::wsMaximized && (width != ownWidth_ || height != ownHeight_)) {
        view_.SetClientSize(ownWidth_, ownHeight_);
    }
    TakeClientArea(ownWidth_, ownHeight_);
}

Box TForm::ClientRect() const
{
    return {0, 0, clientWidth_, clientHeight_};
}

void TForm::TakeClientArea(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    AlignControls();
}

bool TForm::PressAccelerator(const KeyStroke& key)
{
    return key.key == Key::Character && key.alt && !key.control && AnswerAccelerator(key.character);
}
