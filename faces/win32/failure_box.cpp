// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/failure_box.h"

#include "faces/win32/wide_text.h"

#include <windows.h>

void ShowFailureBox(const std::string& title, const std::string& text)
{
    MessageBoxW(GetActiveWindow(), WideFromUtf8(text).c_str(), WideFromUtf8(title).c_str(), MB_OK | MB_ICONERROR);
}
