// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TGroupBox;

// The view of a TGroupBox: Windows' group box, with the windows of the
// controls inside it as its children.
class Win32GroupBox final : public Win32View<CaptionView> {
public:
    Win32GroupBox(TGroupBox& groupBox, HWND parent);

    void ShowCaption(const std::string& caption) override;

protected:
    std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};
