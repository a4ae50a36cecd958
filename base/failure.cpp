// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/failure.h"

// Passes the message to std::runtime_error, whose what() returns it.
Failure::Failure(const std::string& utf8Message)
    : std::runtime_error(utf8Message)
{
}
