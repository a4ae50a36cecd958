// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/mod_power_each.h"

#include "arith/fixed_factor_remainder.h"
#include "arith/number_theory.h"
#include "arith/step_down.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Values raised side by side: each product waits for the one before it in its
// own lane only, so the processor overlaps the products of different lanes.
// Four keep the multiplier about as busy as eight and their factors and
// residues in registers; a last, partial group wastes less.
constexpr std::size_t Lanes = 4;
using LaneResidues = std::array<std::uint32_t, Lanes>;

// One reduction per lane, with that lane's base as its factor.
template <std::size_t... Lane>
std::array<FixedFactorRemainder, Lanes> TimesEachBase(const LaneResidues& bases, std::uint32_t modulus,
                                                      std::index_sequence<Lane...> /*lanes*/)
{
    return {FixedFactorRemainder(bases[Lane], modulus)...};
}

// ModPower of every lane's base, with the same steps and products as ModPower.
LaneResidues ModPowerLanes(const LaneResidues& bases, std::int32_t exponent, std::uint32_t modulus)
{
    const auto timesBase = TimesEachBase(bases, modulus, std::make_index_sequence<Lanes>{});
    LaneResidues ones{};
    ones.fill(1);
    return StepDown(ones, exponent, [&timesBase](LaneResidues residues) {
        // Unrolled, so that every lane's residue stays in a register.
#pragma GCC unroll Lanes
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            residues[lane] = timesBase[lane].Times(residues[lane]);
        return residues;
    });
}

// powers[k] = ModPower(distinct[k], exponent, modulus): the values in the fast
// reduction's range in groups of Lanes, the others one by one.
void RaiseDistinct(const std::vector<std::int32_t>& distinct, std::int32_t exponent, std::int32_t modulus,
                   std::vector<std::int32_t>& powers)
{
    std::vector<std::size_t> laned;
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        if (exponent > 0 && FixedFactorRemainder::Covers(distinct[k], modulus))
            laned.push_back(k);
        else
            powers[k] = ModPower(distinct[k], exponent, modulus);
    }
    for (std::size_t first = 0; first < laned.size(); first += Lanes) {
        const std::size_t used = std::min(Lanes, laned.size() - first);
        // The lanes a last, partial group leaves empty repeat its first base.
        LaneResidues bases{};
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            bases[lane] = static_cast<std::uint32_t>(distinct[laned[first + (lane < used ? lane : 0)]]);
        const LaneResidues lanePowers = ModPowerLanes(bases, exponent, static_cast<std::uint32_t>(modulus));
        for (std::size_t lane = 0; lane < used; ++lane)
            powers[laned[first + lane]] = static_cast<std::int32_t>(lanePowers[lane]);
    }
}

} // namespace

void ModPowerEach(std::span<const std::int32_t> values, std::int32_t exponent, std::int32_t modulus,
                  std::span<std::int32_t> results)
{
    assert(results.size() == values.size());
    std::vector<std::int32_t> distinct;
    std::vector<std::size_t> distinctIndex(values.size());
    std::unordered_map<std::int32_t, std::size_t> indexOfValue;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [entry, isNew] = indexOfValue.try_emplace(values[i], distinct.size());
        if (isNew)
            distinct.push_back(values[i]);
        distinctIndex[i] = entry->second;
    }
    std::vector<std::int32_t> powers(distinct.size());
    RaiseDistinct(distinct, exponent, modulus, powers);
    for (std::size_t i = 0; i < values.size(); ++i)
        results[i] = powers[distinctIndex[i]];
}
