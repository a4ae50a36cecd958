// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/key_choice.h"

#include "arith/number_theory.h"
#include "base/random_source.h"

#include <cstddef>

namespace {

constexpr std::uint8_t LargestRefusedPrime = 20;
constexpr int ExponentDrawBound = 100;
constexpr std::uint8_t ExponentLowerLimit = 10; // E must lie above it
constexpr std::uint8_t ExponentUpperLimit = 30; // and below this one

// Needs BuildPrimeTable to have run: before that PrimeCount is 0 and the table holds zeros.
std::uint8_t DrawPrime(RandomSource& random)
{
    return PrimeTable[static_cast<std::size_t>(random.Draw(PrimeCount))];
}

} // namespace

KeyChoice ChooseKey(RandomSource& random)
{
    random.Reseed();
    BuildPrimeTable();

    KeyChoice key{};
    do {
        key.p = DrawPrime(random);
    } while (key.p <= LargestRefusedPrime);
    do {
        key.q = DrawPrime(random);
    } while (key.q <= LargestRefusedPrime || key.q == key.p);

    // The uint8_t operands are promoted to int before multiplying, so 41 * 37 = 1517 is not cut to
    // eight bits.
    key.n = key.p * key.q;
    key.phi = (key.p - 1) * (key.q - 1);

    std::int32_t gcd = 0;
    do {
        key.E = static_cast<std::uint8_t>(random.Draw(ExponentDrawBound));
        std::int32_t unusedX = 0;
        std::int32_t unusedY = 0;
        gcd = ExtEuclid(key.E, key.phi, unusedX, unusedY);
    } while (key.E <= ExponentLowerLimit || key.E >= ExponentUpperLimit || gcd != 1);

    // The loop above has ensured gcd 1, which ModInverse does not check. For E = 15 and phi = 616
    // it gives 575, as 15 * 575 = 14 * 616 + 1.
    key.D = ModInverse(key.E, key.phi);
    return key;
}
