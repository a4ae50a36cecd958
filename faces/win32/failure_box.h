// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Shows the system's message box with the error sign and one OK button,
// modal to the window in front, until the user closes it. UTF-8 texts.
void ShowFailureBox(const std::string& title, const std::string& text);
