// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The small primes the key choice draws from: entries 0 to 13 hold 2 to 43
// once BuildPrimeTable has run; the later entries stay zero.
extern std::array<std::uint8_t, 51> PrimeTable;
// The number of odd primes found (13), which the key choice takes as the
// number of entries to draw from, so 43 is never drawn.
extern std::uint8_t PrimeCount;

// Fills PrimeTable and PrimeCount by trial division of 3 to 43; repeating it
// writes the same values.
void BuildPrimeTable();

// Extended Euclid with truncating division: returns g with a*x + b*y = g.
// For non-negative a and b, g is their greatest common divisor.
std::int32_t ExtEuclid(std::int32_t a, std::int32_t b, std::int32_t& x, std::int32_t& y);

// The Euclid coefficient of a, moved once into range by adding m if negative:
// the inverse of a modulo m when gcd(a, m) = 1 (not checked).
[[nodiscard]] std::int32_t ModInverse(std::int32_t a, std::int32_t m);

// base^exponent mod modulus, one factor at a time with 64-bit products; the
// remainder takes the sign of the dividend. An exponent of 0 or below gives 1.
// Throws Failure for a modulus of 0 with a positive exponent.
[[nodiscard]] std::int32_t ModPower(std::int32_t base, std::int32_t exponent, std::int32_t modulus);
