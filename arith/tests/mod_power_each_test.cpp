// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/mod_power_each.h"
#include "arith/number_theory.h"
#include "base/failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compares ModPowerEach with ModPower applied to one value at a time, so the expected results are
// computed rather than stored. Each row fixes a list of values, an exponent and a modulus, and the
// results must agree element by element, in order. The rows vary how often values repeat and where
// they lie against the modulus. A separate test has modulus 0 end in a Failure with a fixed text.
struct EachRow {
    // cppcheck-suppress unusedStructMember ; it names the row's test
    std::string name;
    std::vector<std::int32_t> values;
    std::int32_t exponent;
    std::int32_t modulus;
};

// Four hundred cipher values of a message of two-digit blocks: 100 distinct
// values, each repeated, not in order.
std::vector<std::int32_t> RepeatingCipherValues()
{
    std::vector<std::int32_t> values;
    // 37 and 100 share no factor, so i * 37 % 100 runs through 0 to 99 once per hundred steps, and
    // each value turns up four times.
    for (std::int32_t i = 0; i < 400; ++i)
        values.push_back(ModPower((i * 37) % 100, 23, 1517));
    return values;
}

class ModPowerEachTest : public testing::TestWithParam<EachRow> {};

TEST_P(ModPowerEachTest, GivesWhatModPowerGivesForEachValue)
{
    const EachRow& row = GetParam();
    std::vector<std::int32_t> expected(row.values.size());
    std::transform(row.values.begin(), row.values.end(), expected.begin(),
                   [&row](std::int32_t value) { return ModPower(value, row.exponent, row.modulus); });

    // No row expects -1, so an element that ModPowerEach leaves unwritten shows up as a
    // difference.
    std::vector<std::int32_t> results(row.values.size(), -1);
    ModPowerEach(row.values, row.exponent, row.modulus, results);

    EXPECT_EQ(results, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ModPowerEachTest,
    testing::Values(EachRow{"RepeatsAtTheLargestD", RepeatingCipherValues(), 9999, 1517},
        EachRow{"RepeatsWithTheKeysD", RepeatingCipherValues(), 1127, 1517},
        EachRow{"HalloWelt", {60, 84, 272, 272, 139, 147, 29, 379, 272, 174, 232}, 237, 667},
        EachRow{"AllEqual", {5, 5, 5, 5}, 13, 667},
        EachRow{"FiveDistinctWithRepeats", {11, 22, 33, 22, 44, 55, 11, 55}, 9998, 1517},
        EachRow{"OutOfRangeAmongOthers", {1517, 3, 2000, 5, 3, 7, 1516, 2000}, 131, 1517},
        EachRow{"ZeroOneAndTheLargestValue", {0, 1, 1516, 0, 1, 1516}, 131, 1517},
        EachRow{"ExponentZero", {3, 3, 0}, 0, 667},
        EachRow{"NegativeValuesKeepTheirSign", {-2, 2, -2}, 3, 5},
        EachRow{"NoValues", {}, 9999, 1517}),
    [](const testing::TestParamInfo<EachRow>& row) { return row.param.name; });

TEST(ModPowerEachFailureTest, ModulusZeroFailsAsModPowerDoes)
{
    const std::vector<std::int32_t> values{4, 4};
    std::vector<std::int32_t> results(values.size());
    try {
        // The exponent must not be 0 here: ModPower then gives 1 without reducing, even for
        // modulus 0.
        ModPowerEach(values, 3, 0, results);
        ADD_FAILURE() << "no failure for modulus 0";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "Der Modul darf nicht 0 sein");
    }
}

} // namespace
