// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/conversion_failure.h"

#include "base/cp1252.h"

namespace {

// Built by appending: GCC 12 at -O3 takes the text inserted behind the
// opening quote for an overlapping copy (-Wrestrict) and stops the build.
std::string Message(const std::string& cp1252Text)
{
    std::string message = "'";
    message += Cp1252ToUtf8(cp1252Text);
    message += "' ist kein gültiger Integerwert";
    return message;
}

} // namespace

ConversionFailure::ConversionFailure(const std::string& cp1252Text)
    : Failure(Message(cp1252Text))
{
}
