// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TButton;

// The view of a TButton: a push button. Its click comes from the window
// (TForm::Release and the keys), never from the button's own notification.
class Win32Button final : public Win32View<CaptionView> {
public:
    Win32Button(TButton& button, HWND parent);

    void ShowCaption(const std::string& caption) override;
};
