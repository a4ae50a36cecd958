// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_maskedit.h"

#include "controls/tmaskedit.h"
#include "faces/win32/window_class.h"

Win32MaskEdit::Win32MaskEdit(TMaskEdit& maskEdit, HWND parent)
    : Win32TextField(maskEdit, MakeChildWindow(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE))
{
}

void Win32MaskEdit::Beep()
{
    MessageBeep(MB_OK);
}

std::string Win32MaskEdit::ShownContent() const
{
    return field_.State().Content();
}
