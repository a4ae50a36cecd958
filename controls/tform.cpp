// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tform.h"

#include "controls/control_face.h"
#include "controls/control_views.h"
#include "controls/event_dispatch.h"
#include "controls/tbutton.h"
#include "controls/tmaskedit.h"
#include "controls/tpagecontrol.h"

#include <utility>

namespace {

// The page control whose pages hold the control, if any.
TPageControl* PageControlAround(const TControl* control)
{
    for (TControl* around = control != nullptr ? control->Parent() : nullptr; around != nullptr;
         around = around->Parent()) {
        if (auto* const pages = dynamic_cast<TPageControl*>(around)) {
            return pages;
        }
    }
    return nullptr;
}

} // namespace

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

bool TForm::KeyDown(const KeyStroke& key)
{
    // The failure box is modal: what the user types belongs to it.
    if (EventDispatch::Instance().FailureShown()) {
        return true;
    }
    TControl* const focused = FocusedControl();
    if (focused != nullptr && focused != this && focused->KeyPressed(key)) {
        return true;
    }
    if (TPageControl* const pages = PageControlAround(focused); pages != nullptr && pages->PageKeyPressed(key)) {
        return true;
    }
    // Tab is the window's in every combination: with Ctrl outside the pages it does nothing.
    if (key.key == Key::Tab) {
        TControl* const target = key.WithoutControlOrAlt() ? TabTarget(*this, !key.shift) : nullptr;
        if (target != nullptr) {
            target->ReceiveFocus(key.shift ? FocusCause::ShiftTab : FocusCause::Tab);
        }
        return true;
    }
    return PressAccelerator(key) || (key.key == Key::Character && key.alt && !key.control);
}

bool TForm::PressAccelerator(const KeyStroke& key)
{
    return key.key == Key::Character && key.alt && !key.control && AnswerAccelerator(key.character);
}

PressOutcome TForm::Press(TControl* pressed)
{
    pressed_ = nullptr;
    if (EventDispatch::Instance().FailureShown()) {
        return PressOutcome::Refused;
    }
    TControl* const focused = FocusedControl();
    const PressOutcome outcome = PressFocus(pressed, focused);
    if (outcome == PressOutcome::FocusMoves) {
        pressed_ = pressed;
        if (pressed != focused) {
            pressed->ReceiveFocus(FocusCause::Click);
        }
    }
    return outcome;
}

void TForm::Release(TControl* released)
{
    const TControl* const pressed = std::exchange(pressed_, nullptr);
    if (released == nullptr || released != pressed || !CanTakeFocus(*released)) {
        return;
    }
    if (auto* const button = dynamic_cast<TButton*>(released)) {
        button->Click();
    } else if (auto* const maskEdit = dynamic_cast<TMaskEdit*>(released)) {
        maskEdit->Clicked();
    }
}

void TForm::FailureBoxClosed()
{
    GiveFocusBack(FocusCause::FailureBoxClosed);
}

void TForm::WindowActivated()
{
    GiveFocusBack(FocusCause::WindowActivated);
}

void TForm::GiveFocusBack(FocusCause cause)
{
    TControl* const back = LastFocused();
    // The window itself keeps the focus where a step had handed it there.
    if (back == nullptr || back == this || !CanTakeFocus(*back)) {
        View().TakeFocus(cause);
        return;
    }
    back->ReceiveFocus(cause);
}

void TForm::FocusFirstControl()
{
    if (TControl* const first = FirstInTabOrder(*this)) {
        first->ReceiveFocus(FocusCause::Step);
    }
}
