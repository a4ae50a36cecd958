// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class RandomSource;

// One drawn toy RSA key.
struct KeyChoice {
    std::uint8_t p;
    std::uint8_t q;
    std::int32_t n;
    std::int32_t phi;
    std::uint8_t E;
    std::int32_t D;
};

// Re-seeds the random source, rebuilds the prime table and draws two
// different primes from 23 to 41, then a public exponent E from 11 to 29
// coprime to phi; D is the inverse of E modulo phi.
[[nodiscard]] KeyChoice ChooseKey(RandomSource& random);
