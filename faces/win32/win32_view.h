// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "faces/win32/native_window.h"

#include <string>

// A window as the view of a control: what every control shows, in Windows'
// terms. View is the kind of view it is.
template <class View>
class Win32View : public View, public NativeWindow {
public:
    // Windows knows a child window by its number only; the name stays the control's.
    void SetName(const std::string& /*name*/) override {}
    void Place(const Box& box) override { PlaceWindow(box); }
    [[nodiscard]] Box Bounds() const override { return box_; }
    void SetFont(const FontSpec& font) override { SetOwnFont(font); }
    void SetTextColour(TextColour colour) override { NativeWindow::SetTextColour(colour); }
    void SetAccessibleName(const std::string& name) override { NativeWindow::SetAccessibleName(name); }
    void BringToFront() override
    {
        SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    void ShowEnabled(bool enabled) override { EnableWindow(Window(), enabled ? TRUE : FALSE); }
    void ShowVisible(bool visible) override { ShowWindow(Window(), visible ? SW_SHOWNA : SW_HIDE); }
    [[nodiscard]] TControl* FocusedControl() const override { return NativeWindow::FocusedControl(); }
    void TakeFocus(FocusCause cause) override { GiveFocus(cause); }

protected:
    Win32View(TControl& control, HWND window)
        : NativeWindow(control, window)
    {
    }
};
