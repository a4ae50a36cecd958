// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The steps of the modular power from `result` (the one of its kind), with
// every product taken by `timesBase`: one single step for an odd exponent,
// then two factors per step, so the number of multiplications equals the
// exponent. The exponent must not be negative. `result` is one residue or
// several stepped side by side.
template <class Residues, class TimesBase>
Residues StepDown(Residues result, std::int32_t exponent, const TimesBase& timesBase)
{
    std::int32_t remaining = exponent;
    if (remaining % 2 != 0) {
        result = timesBase(result);
        --remaining;
    }
    while (remaining > 0) {
        result = timesBase(result);
        result = timesBase(result);
        remaining -= 2;
    }
    return result;
}
