// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/number_theory.h"
#include "base/failure.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the prime table, the extended Euclidean algorithm, the modular inverse and the modular
// power against fixed numbers. The arithmetic is tested by rows, each holding the arguments and
// the exact results. Many rows belong together: an inverse found for one modulus serves as the
// exponent that undoes a power in a later table. Others sit at the limits of 32 bits, which these
// two constants name.
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

TEST(PrimeTableTest, HoldsPrimesUpTo43AndCountsOnlyTheOddOnes)
{
    const std::array<std::uint8_t, 14> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43};
    BuildPrimeTable();
    for (std::size_t i = 0; i < PrimeTable.size(); ++i) {
        // Entries behind the 14th prime have to be 0.
        const std::uint8_t expected = i < primes.size() ? primes[i] : 0;
        EXPECT_EQ(PrimeTable[i], expected) << "entry " << i;
    }
    // 14 primes in the table, less the 2.
    EXPECT_EQ(PrimeCount, 13);

    // cppcheck-suppress constVariable ; a copy of the table, not a pointer
    const auto tableBefore = PrimeTable;
    // A second build has to start over; one that went on counting would arrive at 26.
    BuildPrimeTable();
    EXPECT_EQ(PrimeTable, tableBefore);
    EXPECT_EQ(PrimeCount, 13);
}

struct EuclidRow {
    std::int32_t a;
    std::int32_t b;
    std::int32_t g;
    std::int32_t x;
    std::int32_t y;
};

class ExtEuclidTest : public testing::TestWithParam<EuclidRow> {};

TEST_P(ExtEuclidTest, GivesDivisorAndCoefficients)
{
    const EuclidRow& row = GetParam();
    // -99 is no row's coefficient, so an output left unset fails the test.
    std::int32_t x = -99;
    std::int32_t y = -99;
    EXPECT_EQ(ExtEuclid(row.a, row.b, x, y), row.g);
    EXPECT_EQ(x, row.x);
    EXPECT_EQ(y, row.y);
    // The sum is taken in 64 bits, so a wrong coefficient beside an argument near the 32-bit
    // limits gives a failed check and not an overflow.
    EXPECT_EQ(std::int64_t{row.a} * x + std::int64_t{row.b} * y, row.g);
}

// In the first row 240 * -9 + 46 * 47 = -2160 + 2162 = 2. The divisor can come out negative: -7 *
// 1 + 3 * 2 = -1.
INSTANTIATE_TEST_SUITE_P(Rows, ExtEuclidTest,
    testing::Values(EuclidRow{240, 46, 2, -9, 47}, EuclidRow{46, 240, 2, 47, -9},
        EuclidRow{12, 18, 6, -1, 1}, EuclidRow{13, 616, 1, 237, -5}, EuclidRow{5, 0, 5, 1, 0},
        EuclidRow{0, 5, 5, 0, 1}, EuclidRow{0, 0, 0, 1, 0}, EuclidRow{-7, 3, -1, 1, 2},
        // The smallest value divided by -1 overflows in 32 bits.
        EuclidRow{Smallest, -1, -1, 0, 1}, EuclidRow{Largest, Smallest, -1, 1, 1}));

struct InverseRow {
    std::int32_t a;
    std::int32_t m;
    std::int32_t inverse;
};

class ModInverseTest : public testing::TestWithParam<InverseRow> {};

TEST_P(ModInverseTest, GivesCorrectedCoefficient)
{
    EXPECT_EQ(ModInverse(GetParam().a, GetParam().m), GetParam().inverse);
}

// 13 * 237 = 3081 = 5 * 616 + 1. For 15 the coefficient is -41, and adding 616 makes it 575. For 6
// and 9 it is -1, corrected to 8, although 6 * 8 leaves 3 modulo 9.
INSTANTIATE_TEST_SUITE_P(Rows, ModInverseTest,
    testing::Values(InverseRow{13, 616, 237}, InverseRow{15, 616, 575}, InverseRow{3, 7, 5},
        InverseRow{29, 840, 29}, InverseRow{11, 1440, 131}, InverseRow{17, 3120, 2753},
        // No inverse exists; the corrected coefficient comes back unchecked.
        InverseRow{6, 9, 8}));

struct PowerRow {
    std::int32_t base;
    std::int32_t exponent;
    std::int32_t modulus;
    std::int32_t result;
};

class ModPowerTest : public testing::TestWithParam<PowerRow> {};

TEST_P(ModPowerTest, GivesPowerModulo)
{
    const PowerRow& row = GetParam();
    EXPECT_EQ(ModPower(row.base, row.exponent, row.modulus), row.result);
}

// Exponents 13 and 237 undo each other modulo 667, as 13 * 237 leaves 1 modulo 616 = 22 * 28: 42
// becomes 444 and then 42 again. A negative exponent gives 1, like exponent 0.
INSTANTIATE_TEST_SUITE_P(Rows, ModPowerTest,
    testing::Values(PowerRow{7, 0, 667, 1}, PowerRow{7, -3, 667, 1}, PowerRow{0, 5, 667, 0},
        PowerRow{1000, 1, 667, 333}, PowerRow{2, 10, 1000, 24}, PowerRow{1, 9999, 1517, 1},
        PowerRow{42, 13, 667, 444}, PowerRow{444, 237, 667, 42}, PowerRow{13, 11, 1517, 1347},
        PowerRow{1347, 131, 1517, 13}, PowerRow{4, 11, 1517, 1316}, PowerRow{1316, 131, 1517, 4},
        PowerRow{1516, 2, 1517, 1}, PowerRow{1516, 3, 1517, 1516},
        // Products beyond 32 bits.
        PowerRow{Largest, 2, Largest - 1, 1}, PowerRow{Largest, 3, Smallest, Largest},
        // The remainder keeps the sign of the dividend.
        PowerRow{-2, 3, 5, -3}, PowerRow{-2, 2, 5, 4},
        // No reduction at all for an exponent of 0, whatever the modulus.
        PowerRow{5, 0, 0, 1}));

TEST(ModPowerFailureTest, ModulusZeroFailsWithMessage)
{
    try {
        (void)ModPower(5, 3, 0);
        ADD_FAILURE() << "no failure for modulus 0";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Der Modul darf nicht 0 sein");
    }
}

} // namespace
