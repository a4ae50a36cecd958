// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/failure.h"

#include <string>

// A text that does not read as a 32-bit decimal number.
class ConversionFailure : public Failure {
public:
    explicit ConversionFailure(const std::string& cp1252Text);
};
