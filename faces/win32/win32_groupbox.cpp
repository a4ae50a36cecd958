// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_groupbox.h"

#include "controls/tgroupbox.h"
#include "faces/win32/look_brushes.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/window_class.h"

Win32GroupBox::Win32GroupBox(TGroupBox& groupBox, HWND parent)
    : Win32View(groupBox, MakeChildWindow(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT))
{
}

void Win32GroupBox::ShowCaption(const std::string& caption)
{
    SetWindowTextW(Window(), WideFromCp1252(caption).c_str());
}

std::optional<LRESULT> Win32GroupBox::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ERASEBKGND)
        return Win32View::Handle(window, message, wParam, lParam);
    // A group box draws only its frame and caption; its window clips those of the controls inside.
    RECT area;
    GetClientRect(window, &area);
    FillRect(reinterpret_cast<HDC>(wParam), &area, ButtonFaceBrush());
    return TRUE;
}
