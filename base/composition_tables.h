// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The Unicode data of canonical composition, written by
// base/make_composition_tables.py.

// One step of a canonical decomposition: composite into first and second
// (0 for a single character). composedAgain: whether canonical composition
// makes the composite from the two again (false for exclusions).
struct CanonicalDecomposition {
    char32_t composite;
    char32_t first;
    char32_t second;
    bool composedAgain;
};

// The code points first to last have the canonical combining class.
struct CombiningClassRange {
    char32_t first;
    char32_t last;
    unsigned char combiningClass;
};

// Sorted by composite.
[[nodiscard]] std::span<const CanonicalDecomposition> CanonicalDecompositions();
// Sorted, without the class 0 that every other code point has.
[[nodiscard]] std::span<const CombiningClassRange> CombiningClassRanges();
