// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/conversion_failure.h"

#include <cstdint>
#include <string>

// Plain decimal text of a value: no leading zeros, a minus sign if negative.
[[nodiscard]] std::string IntToStr(std::int32_t value);

// Reads an optional minus sign followed by one or more digits (leading zeros
// allowed). Anything else, or a value outside 32 bits, throws ConversionFailure.
[[nodiscard]] std::int32_t StrToInt(const std::string& cp1252Text);
