// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_tabsheet.h"

#include "base/cp1252.h"
#include "controls/caption_marks.h"
#include "controls/ttabsheet.h"
#include "faces/win32/window_class.h"

Win32TabSheet::Win32TabSheet(TTabSheet& page, HWND pageControl)
    : Win32View(page, MakeChildWindow(ContainerClass(), WS_CLIPCHILDREN, pageControl, WS_EX_CONTROLPARENT))
{
    // Hidden until its page control shows it.
    ShowWindow(Window(), SW_HIDE);
}

void Win32TabSheet::ShowCaption(const std::string& caption)
{
    // The page is read as its tab reads, without the accelerator mark.
    NativeWindow::SetAccessibleName(Cp1252ToUtf8(::ShowCaption(caption).text));
}
