// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The window class of the program's own windows (the window, its pages and
// panels), in the button-face colour, with the program's icon.
[[nodiscard]] const wchar_t* ContainerClass();

// A child window of that class or of one of Windows' own, inside parent,
// above the windows already there.
[[nodiscard]] HWND MakeChildWindow(const wchar_t* className, DWORD style, HWND parent, DWORD extendedStyle = 0);
