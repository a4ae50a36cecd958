// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the failure box shows, in UTF-8.

// Its caption, the application's title, from the program file: the name
// after the last path separator ("/" or "\") and before the first dot, with
// every letter after the first turned to lower case.
[[nodiscard]] std::string ApplicationTitle(std::string_view programPath);

// Its text: the message, with "." added when it is not empty and its last
// character sorts after ".".
[[nodiscard]] std::string FailureBoxText(std::string_view message);
