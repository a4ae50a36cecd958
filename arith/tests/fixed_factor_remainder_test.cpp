// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/fixed_factor_remainder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Compares the division-free remainder with r * f % m for every residue and
// factor below the modulus.
void ExpectExactBelow(std::uint32_t modulus)
{
    for (std::uint32_t factor = 0; factor < modulus; ++factor) {
        // Built once per factor, as the constructor holds the only division.
        const FixedFactorRemainder timesFactor(factor, modulus);
        for (std::uint32_t residue = 0; residue < modulus; ++residue) {
            // The reference product is taken in 64 bits, so it cannot wrap before the division.
            const auto expected = static_cast<std::uint32_t>(std::uint64_t{residue} * factor % modulus);
            // FAIL leaves this function at the first mismatch, so a wrong reciprocal gives one
            // message instead of up to 1517 * 1517.
            if (timesFactor.Times(residue) != expected)
                FAIL() << residue << " * " << factor << " mod " << modulus;
        }
    }
}

} // namespace

class FixedFactorRemainderTest : public testing::TestWithParam<std::uint32_t> {};

// Every modulus a key can have, and the smallest ones.
TEST_P(FixedFactorRemainderTest, EqualsRemainderOfProduct)
{
    ExpectExactBelow(GetParam());
}

// From 667 = 23 * 29 to 1517 = 37 * 41. Modulus 1 is a special case: its reciprocal wraps to 0,
// which still gives the right remainder 0.
INSTANTIATE_TEST_SUITE_P(KeyModuli, FixedFactorRemainderTest,
                         testing::Values(1u, 2u, 3u, 667u, 713u, 851u, 899u, 943u, 1073u, 1147u, 1189u, 1271u, 1517u));

TEST(FixedFactorRemainderLimitTest, ExactAtTheLargestModulus)
{
    constexpr std::uint32_t modulus = FixedFactorRemainder::LargestModulus;
    // Samples only, since all pairs would be 2^32. The largest product, 65535 * 65535 =
    // 4294836225, lies just below 2^32.
    for (const std::uint32_t factor : {0u, 1u, 2u, 255u, 40'000u, modulus - 1}) {
        const FixedFactorRemainder timesFactor(factor, modulus);
        for (const std::uint32_t residue : {0u, 1u, 3u, 32'768u, 65'000u, modulus - 1})
            EXPECT_EQ(timesFactor.Times(residue), std::uint64_t{residue} * factor % modulus) << residue << " * " << factor;
    }
}
