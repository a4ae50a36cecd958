// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TPanel;

// The view of a TPanel: a window in the button face with a sunken border
// and a lowered bevel one pixel inside it.
class Win32Panel final : public Win32View<ControlView> {
public:
    Win32Panel(TPanel& panel, HWND parent);

protected:
    std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};
