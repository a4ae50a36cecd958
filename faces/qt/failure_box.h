// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The modal failure box: error sign, the text and one OK button; title and text UTF-8.
void ShowFailureBox(const std::string& title, const std::string& text);
