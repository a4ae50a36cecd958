// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/conversion_failure.h"

#include "platform/cp1252.h"

// The text comes in Windows-1252 and is converted to match the UTF-8 message.
ConversionFailure::ConversionFailure(const std::string& cp1252Text)
    : Failure("'" + Cp1252ToUtf8(cp1252Text) + "' ist kein gültiger Integerwert")
{
}
