// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A caption with the controls' accelerator marks as Qt's text for a button
// or a tab: the one mark the controls count is the one Qt underlines and
// registers, every other "&" is shown as it is.
[[nodiscard]] QString MnemonicText(const std::string& caption);
