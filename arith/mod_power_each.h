// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// results[i] = ModPower(values[i], exponent, modulus) for every i, with each
// distinct value raised once: the cipher values of a message repeat, since
// two-digit blocks make at most 100 distinct ones. Distinct values are raised
// several at a time, so that their products overlap. Throws as ModPower does.
// results must be as long as values.
void ModPowerEach(std::span<const std::int32_t> values, std::int32_t exponent, std::int32_t modulus,
                  std::span<std::int32_t> results);
