// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/system_clipboard.h"

// Windows' clipboard, as its Unicode text.
class Win32Clipboard final : public SystemClipboard {
public:
    Win32Clipboard() = default;

    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& cp1252Text) override;
};
