// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/control_text.h"

#include "base/cp1252.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"

#include <stdexcept>

// Tries the masked edit, then the memo, then the plain edit box by dynamic_cast, and turns the
// first match's cp1252 text into UTF-8, the encoding in which the scenarios state their texts.
std::string ControlText(const TControl& control)
{
    if (const auto* const maskEdit = dynamic_cast<const TMaskEdit*>(&control))
        return Cp1252ToUtf8(maskEdit->Text());
    if (const auto* const memo = dynamic_cast<const TMemo*>(&control))
        return Cp1252ToUtf8(memo->Text());
    if (const auto* const edit = dynamic_cast<const TEdit*>(&control))
        return Cp1252ToUtf8(edit->Text());
    throw std::runtime_error(control.Name() + " holds no text");
}
