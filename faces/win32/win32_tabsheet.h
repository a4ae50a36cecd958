// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TTabSheet;

// The view of a TTabSheet: a window over its page control's tab row's
// display area, which the page control's view places and shows.
class Win32TabSheet final : public Win32View<CaptionView> {
public:
    Win32TabSheet(TTabSheet& page, HWND pageControl);

    void ShowCaption(const std::string& caption) override;
};
