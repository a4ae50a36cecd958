// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The system clipboard's text, as a face reads and writes it when a key asks.
class SystemClipboard {
public:
    SystemClipboard(const SystemClipboard&) = delete;
    SystemClipboard& operator=(const SystemClipboard&) = delete;

    // UTF-8, as the user's text reaches the controls.
    [[nodiscard]] virtual std::string Text() const = 0;
    // A field's text in Windows-1252, each line break as "\r\n".
    virtual void SetText(const std::string& cp1252Text) = 0;

protected:
    SystemClipboard() = default;
    ~SystemClipboard() = default;
};
