// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/system_clipboard.h"

#include <QClipboard>

// Qt's clipboard of the system as the controls reach it, or the selection
// that a middle click pastes.
class QtClipboard final : public SystemClipboard {
public:
    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard);

    [[nodiscard]] std::string Text() const override;
    // Each line break as the toolkit's text holds it, a line feed.
    void SetText(const std::string& cp1252Text) override;

private:
    QClipboard::Mode mode_;
};
