// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_order.h"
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
//
// The window is the one entry for the user's input: a face hands it every
// key, press and release, and reports where its toolkit put the focus. The
// window routes each as the class library's windows do, the same on every face.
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

    // A key pressed while the window is in front. It goes to the control that
    // holds the focus, then to the page control around that control, then
    // Tab and Shift+Tab move the focus in the window's order (with Ctrl, Tab
    // does nothing more), then Alt and a character press an accelerator; Alt
    // with any other character is the system's key and types nothing. While
    // the failure box is shown the window takes no key. True when the window
    // used the key; false leaves it to the face's toolkit, which then does
    // its own default with it.
    bool KeyDown(const KeyStroke& key);

    // Alt and a caption's marked character, without Ctrl, wherever the focus
    // lies: the first control inside that answers it (AnswerAccelerator).
    // True when one did.
    bool PressAccelerator(const KeyStroke& key);

    // A mouse press or a tap on pressed (nullptr: on none of the window's
    // controls). The focus moves as PressFocus answers; a press on a tab is
    // one on its page control. The face drops a refused press and its click.
    PressOutcome Press(TControl* pressed);
    // The release of the press over released: the click of a button, or of
    // the masked edit, whose press moved the focus or found it there.
    void Release(TControl* released);

    // The failure box has closed: the control that held the focus before it
    // takes the focus back, as a return, with its cursor where the control
    // holds it; the window itself keeps it where a step had handed it there.
    void FailureBoxClosed();
    // The window came to the front again, where the window system gives the
    // focus back to no control of its own: it returns as after the failure box.
    void WindowActivated();

    // Gives the focus to the first control in tab order, as the window is first shown.
    void FocusFirstControl();

    TNotifyEvent OnCreate;

protected:
    [[nodiscard]] Box ClientRect() const override;

private:
    // The control that held the focus before takes it back, for that cause.
    void GiveFocusBack(FocusCause cause);
    // Takes that size for the client area and places the aligned controls in it.
    void TakeClientArea(int width, int height);

    FormView& view_;
    std::string caption_;
    // The control whose press moved the focus or found it there, until its release.
    TControl* pressed_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TWindowState windowState_ = TWindowState::wsNormal;
    int ownWidth_ = 0;
    int ownHeight_ = 0;
    // The client area as it is now: its own size, or the maximised window's.
    int clientWidth_ = 0;
    int clientHeight_ = 0;
};
