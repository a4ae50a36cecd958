// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_holder.h"
#include "controls/look.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

class TControl;

// The window of a control's view: what every view does with its window
// (placed at the screen's scale, its font, colours and accessible name) and
// the messages the window hears before its class does.
class NativeWindow {
public:
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // The view whose window this is or lies within (a tab row within its page
    // control's); nullptr for a window that is no control's.
    [[nodiscard]] static NativeWindow* Of(HWND window);
    [[nodiscard]] static NativeWindow& Of(const TControl& control);

    [[nodiscard]] HWND Window() const { return window_; }
    [[nodiscard]] TControl& Control() const { return control_; }
    // The window that takes the keyboard focus for the control.
    [[nodiscard]] virtual HWND FocusWindow() const { return window_; }

    // The control of the window that holds the focus in the control's
    // window, the window itself among them; nullptr for none.
    [[nodiscard]] TControl* FocusedControl() const;
    // Gives the focus to the control's window; its arrival is told with that cause.
    void GiveFocus(FocusCause cause) const;

    // Places the window and gives it its font again at the screen's scale,
    // and so the controls inside, after the screen's density changed.
    void Rescale();

protected:
    // Takes over the window made for the control: its messages come to Handle first.
    NativeWindow(TControl& control, HWND window);

    // A message to one of the view's windows before its class handles it;
    // nullopt leaves it to the class.
    virtual std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The text and background colours a child window of this kind paints
    // in; returns the background's brush.
    virtual HBRUSH PaintColours(HDC dc) const;
    // After the window was placed or given its font: a view that measures itself does it here.
    virtual void Measured() {}

    // Hands a further window of the view (such as a tab row) its messages.
    void Listen(HWND window);
    // What moves the focus now, as the window gives it (GiveFocus); none
    // while the window system moves it on its own.
    [[nodiscard]] static std::optional<FocusCause> DirectedFocusCause();
    // The class's own handling of a message to that window.
    static LRESULT Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Replaces the window by one of the same class with another style, as
    // some classes take a style only when the window is made.
    void RebuildWithStyle(DWORD style);

    void PlaceWindow(const Box& box);
    void SetOwnFont(const FontSpec& font);
    void SetTextColour(TextColour colour);
    void SetAccessibleName(const std::string& name);
    // The font the window shows: its own, else that of the control around it.
    [[nodiscard]] const FontSpec* ShownFont() const;
    [[nodiscard]] HFONT ShownFontHandle() const;

    // Where the control is, in pixels at 96 dpi.
    Box box_{0, 0, 0, 0};

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR view);
    // Gives the window the font it shows; false when it had it already.
    [[nodiscard]] bool SendFont() const;
    // Sends the window its font, and the controls inside that have none of
    // their own, each measuring itself again.
    void ShowFont();

    TControl& control_;
    HWND window_;
    // Where the window was last put, in the screen's pixels.
    RECT placed_{0, 0, 0, 0};
    std::optional<FontSpec> ownFont_;
    TextColour colour_ = TextColour::WindowText;
    // The name assistive technology reads for the window; none leaves the class's own.
    std::shared_ptr<std::wstring> accessibleName_;
};
