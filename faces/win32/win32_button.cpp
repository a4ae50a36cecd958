// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_button.h"

#include "controls/tbutton.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/window_class.h"

Win32Button::Win32Button(TButton& button, HWND parent)
    : Win32View(button, MakeChildWindow(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, parent))
{
}

void Win32Button::ShowCaption(const std::string& caption)
{
    // The caption's marks are Windows' own: "&N" underlines the N.
    SetWindowTextW(Window(), WideFromCp1252(caption).c_str());
}
