// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/key_stroke.h"
#include "controls/tcontrol.h"

#include <string>

class FormView;

// How a top-level window is shown by the window system.
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// A window's border: one the user may drag to resize the window, or a single
// fixed one, with which the window keeps its own size unless it is maximised.
enum class TFormBorderStyle { bsSizeable, bsSingle };

// A top-level window in the button-face colour. OnCreate runs once, after
// all controls exist and before the window is first shown (TApplication::CreateForm).
class TForm : public TControl {
public:
    TForm();

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    [[nodiscard]] TFormBorderStyle BorderStyle() const;
    void SetBorderStyle(TFormBorderStyle borderStyle);

    // The size of the area inside the window's border and title bar.
    void SetClientSize(int width, int height);
    [[nodiscard]] TWindowState WindowState() const;

    // The face tells of the window system's change of the window: a new state
    // or a new size of its client area. The client area takes the size given
    // and the aligned controls follow it, but in the normal state a window of
    // a single fixed border keeps its own size: restoring brings that back and
    // edges dragged spring back. Minimising changes nothing.
    void ClientAreaChanged(TWindowState state, int width, int height);

    // Alt and a caption's marked character, without Ctrl, wherever the focus
    // lies: the first control inside that answers it (AnswerAccelerator).
    // True when one did.
    bool PressAccelerator(const KeyStroke& key);

    TNotifyEvent OnCreate;

protected:
    [[nodiscard]] Box ClientRect() const override;

private:
    // Takes that size for the client area and places the aligned controls in it.
    void TakeClientArea(int width, int height);

    FormView& view_;
    std::string caption_;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TWindowState windowState_ = TWindowState::wsNormal;
    int ownWidth_ = 0;
    int ownHeight_ = 0;
    // The client area as it is now: its own size, or the maximised window's.
    int clientWidth_ = 0;
    int clientHeight_ = 0;
};
