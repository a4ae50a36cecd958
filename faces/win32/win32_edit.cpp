// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_edit.h"

#include "controls/tedit.h"
#include "faces/win32/window_class.h"

Win32Edit::Win32Edit(TEdit& edit, HWND parent)
    : Win32TextField(edit, MakeChildWindow(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_NOHIDESEL, parent, WS_EX_CLIENTEDGE))
{
}

std::string Win32Edit::ShownContent() const
{
    return field_.Text();
}
