// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/system_clipboard.h"

// Qt's clipboard of the system as the controls reach it.
class QtClipboard final : public SystemClipboard {
public:
    QtClipboard() = default;

    [[nodiscard]] std::string Text() const override;
    // Each line break as the toolkit's text holds it, a line feed.
    void SetText(const std::string& cp1252Text) override;
};
