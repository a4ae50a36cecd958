// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_panel.h"

#include "controls/tpanel.h"
#include "faces/win32/window_class.h"

Win32Panel::Win32Panel(TPanel& panel, HWND parent)
    : Win32View(panel, MakeChildWindow(ContainerClass(), WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT))
{
}

std::optional<LRESULT> Win32Panel::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return Win32View::Handle(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC const dc = BeginPaint(window, &paint);
    RECT edge;
    GetClientRect(window, &edge);
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(window, &paint);
    return 0;
}
