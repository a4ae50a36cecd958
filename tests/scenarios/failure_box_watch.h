// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Watches the thread's message boxes while it lives: each one's caption and
// text is kept as it comes to the front, and the box is closed with OK.
class FailureBoxWatch {
public:
    FailureBoxWatch();
    ~FailureBoxWatch();
    FailureBoxWatch(const FailureBoxWatch&) = delete;
    FailureBoxWatch& operator=(const FailureBoxWatch&) = delete;

    struct Box {
        std::string caption;
        std::string text;
        // Whether it shows an icon and an OK button, and no other button.
        bool withIcon = false;
        bool onlyOk = false;
    };

    // The boxes shown since the last call.
    [[nodiscard]] std::vector<Box> Take();

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
    std::vector<Box> shown_;
};
