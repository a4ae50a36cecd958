// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// The Unicode data of canonical composition, written by
// base/make_composition_tables.py, packed densely.

// A decomposition's parts in 32 bits: the first code point shifted left by
// SecondPartBits, below it the index of the second in SecondParts().
inline constexpr unsigned SecondPartBits = 7;
// A step of the combining classes in 32 bits: the code point shifted left by
// CombiningClassBits, below it the class.
inline constexpr unsigned CombiningClassBits = 8;

// Consecutive composites from first on decompose into the parts from index
// start on in DecompositionParts(), up to the start of the next run.
struct CompositeRun {
    char32_t first;
    std::uint16_t start;
};

// Sorted by first and by start.
[[nodiscard]] std::span<const CompositeRun> CompositeRuns();
// The canonical decomposition of each composite, in the order of the
// composites: two parts, or one with the second part 0 (index 0).
[[nodiscard]] std::span<const std::uint32_t> DecompositionParts();
// Every second part, sorted; 0 first.
[[nodiscard]] std::span<const char32_t> SecondParts();
// The indexes in DecompositionParts() of the composites that canonical
// composition makes again (all but exclusions and single parts), sorted by
// their parts.
[[nodiscard]] std::span<const std::uint16_t> ComposedAgainIndexes();
// The canonical combining class from each step's code point up to the next
// step's; 0 before the first. Sorted.
[[nodiscard]] std::span<const std::uint32_t> CombiningClassSteps();
