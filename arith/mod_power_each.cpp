// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/mod_power_each.h"

#include "arith/number_theory.h"

#include <cassert>
#include <unordered_map>

void ModPowerEach(std::span<const std::int32_t> values, std::int32_t exponent, std::int32_t modulus,
                  std::span<std::int32_t> results)
{
    assert(results.size() == values.size());
    std::unordered_map<std::int32_t, std::int32_t> powers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [power, isNew] = powers.try_emplace(values[i]);
        if (isNew)
            power->second = ModPower(values[i], exponent, modulus);
        results[i] = power->second;
    }
}
