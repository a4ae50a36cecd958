// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/cp1252.h"

#include <string>

// A German text of the source (UTF-8) as the controls hold it (Windows-1252);
// every text of the window is one the code page holds.
[[nodiscard]] inline std::string FormText(const char* utf8Text)
{
    return Utf8ToCp1252(utf8Text).value();
}
