// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

// Gives a window the name that assistive technology reads for it (MSAA's
// name of its client object), in place of the one its class derives.
void SetAccessibleName(HWND window, const std::wstring& name);
