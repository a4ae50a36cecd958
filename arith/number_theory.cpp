// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/number_theory.h"

#include "arith/fixed_factor_remainder.h"
#include "arith/step_down.h"
#include "base/failure.h"

std::array<std::uint8_t, 51> PrimeTable{};
std::uint8_t PrimeCount = 0;

namespace {

constexpr int LastCandidateStep = 21; // candidates 2j + 1 up to 43

} // namespace

void BuildPrimeTable()
{
    PrimeTable[0] = 2;
    // Index of the last prime stored, not a count; it starts at the 2 in entry 0.
    std::size_t found = 0;
    for (int j = 1; j <= LastCandidateStep; ++j) {
        const int candidate = 2 * j + 1;
        bool prime = true;
        // The entries up to found are smaller than the candidate, so it is never divided by
        // itself.
        for (std::size_t i = 0; i <= found; ++i) {
            if (candidate % PrimeTable[i] == 0)
                prime = false;
        }
        if (prime) {
            ++found;
            PrimeTable[found] = static_cast<std::uint8_t>(candidate);
        }
    }
    // As an index it leaves out the 2: 14 primes stored give 13.
    PrimeCount = static_cast<std::uint8_t>(found);
}

std::int32_t ExtEuclid(std::int32_t a, std::int32_t b, std::int32_t& x, std::int32_t& y)
{
    if (b == 0) {
        x = 1;
        y = 0;
        return a;
    }
    // In 64 bits, so that the smallest value divided by -1 stays defined.
    const std::int64_t quotient = std::int64_t{a} / b;
    const auto remainder = static_cast<std::int32_t>(std::int64_t{a} % b);
    std::int32_t innerX = 0;
    std::int32_t innerY = 0;
    const std::int32_t g = ExtEuclid(b, remainder, innerX, innerY);
    // With a = quotient * b + remainder, b * innerX + remainder * innerY = g turns into a * innerY
    // + b * (innerX - quotient * innerY) = g. For 3 and 2 the inner call returns 0 and 1, which
    // gives x = 1 and y = -1.
    x = innerY;
    y = static_cast<std::int32_t>(innerX - quotient * innerY);
    return g;
}

std::int32_t ModInverse(std::int32_t a, std::int32_t m)
{
    std::int32_t x = 0;
    std::int32_t unusedY = 0;
    (void)ExtEuclid(a, m, x, unusedY);
    // For a = 15 and m = 616 Euclid yields x = -41, and adding m once gives 575.
    if (x < 0)
        return static_cast<std::int32_t>(std::int64_t{x} + m);
    return x;
}

std::int32_t ModPower(std::int32_t base, std::int32_t exponent, std::int32_t modulus)
{
    // Tested before the modulus, so an exponent of 0 gives 1 even for modulus 0. It also keeps
    // negative exponents from StepDown, which does not allow them.
    if (exponent <= 0)
        return 1;
    if (modulus == 0)
        throw Failure("Der Modul darf nicht 0 sein");

    // Every key's modulus and every block lie in the range of the fast
    // reduction; other arguments take 64-bit products and divisions.
    if (FixedFactorRemainder::Covers(base, modulus)) {
        const FixedFactorRemainder timesBase(static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(modulus));
        return static_cast<std::int32_t>(StepDown(std::int64_t{1}, exponent, [&timesBase](std::int64_t r) {
            return std::int64_t{timesBase.Times(static_cast<std::uint32_t>(r))};
        }));
    }
    // Widened so that r * factor is computed in 64 bits; r stays below the modulus in magnitude,
    // so the product fits.
    const std::int64_t factor = base;
    return static_cast<std::int32_t>(
        StepDown(std::int64_t{1}, exponent, [factor, modulus](std::int64_t r) { return r * factor % modulus; }));
}
