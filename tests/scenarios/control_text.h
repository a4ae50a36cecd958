// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class TControl;

// The Text of the masked edit, a memo or an edit box, in UTF-8, as the core
// holds it; throws std::runtime_error for a control that holds none.
[[nodiscard]] std::string ControlText(const TControl& control);
