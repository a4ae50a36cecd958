// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/decimal.h"

#include <limits>

// Converts 32-bit values to decimal text and back, collecting digits in 64 bits when reading.
std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(const std::string& cp1252Text)
{
    const bool negative = !cp1252Text.empty() && cp1252Text.front() == '-';
    const std::size_t firstDigit = negative ? 1 : 0;
    // Catches both the empty text and a lone minus sign.
    if (firstDigit == cp1252Text.size())
        throw ConversionFailure(cp1252Text);

    // The magnitude may reach 2^31 for the smallest negative value.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (std::size_t i = firstDigit; i < cp1252Text.size(); ++i) {
        const char ch = cp1252Text[i];
        if (ch < '0' || ch > '9')
            throw ConversionFailure(cp1252Text);
        magnitude = magnitude * 10 + (ch - '0');
        // Checked after each digit, so magnitude stays small enough that the next multiplication
        // by 10 cannot overflow, however long the text.
        if (magnitude > limit)
            throw ConversionFailure(cp1252Text);
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
