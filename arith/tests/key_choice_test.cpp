// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/key_choice.h"
#include "arith/number_theory.h"
#include "base/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Hands out a fixed list of draws and records every bound it was asked for.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<int> draws)
        : draws_(std::move(draws))
    {
    }

    void Reseed() override
    {
        // No recorded bound means that nothing has been drawn yet. A later second call would
        // overwrite this with false and also raise the count.
        reseededBeforeFirstDraw_ = bounds_.empty();
        ++reseedCount_;
    }

    [[nodiscard]] int Draw(int bound) override
    {
        // One bound is recorded per draw, so the size of bounds_ is also the position in the
        // script. Throwing at its end stops the drawing loops of ChooseKey, which would otherwise
        // read past the list.
        if (bounds_.size() == draws_.size())
            throw std::logic_error("more draws than scripted");
        bounds_.push_back(bound);
        // The bound has just been added, so the first draw sees size 1 and takes entry 0.
        return draws_[bounds_.size() - 1];
    }

    [[nodiscard]] bool ReseededOnceFirst() const { return reseedCount_ == 1 && reseededBeforeFirstDraw_; }
    // Together with the throw in Draw this pins the exact number of draws: neither more nor fewer
    // than scripted.
    [[nodiscard]] bool AllDrawsUsed() const { return bounds_.size() == draws_.size(); }
    [[nodiscard]] const std::vector<int>& Bounds() const { return bounds_; }

private:
    std::vector<int> draws_;
    std::vector<int> bounds_;
    int reseedCount_ = 0;
    bool reseededBeforeFirstDraw_ = false;
};

// Equals PrimeCount after BuildPrimeTable; a change to the table's range changes this bound too.
constexpr int PrimeBound = 13;
constexpr int ExponentBound = 100;

struct ScriptedKey {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* name;
    // Prime draws are positions in PrimeTable, not primes: 8 stands for 23. Exponent draws are the
    // exponents themselves.
    std::vector<int> draws;
    KeyChoice key;
};

class ScriptedKeyTest : public testing::TestWithParam<ScriptedKey> {};

TEST_P(ScriptedKeyTest, RefusesDrawsUntilValidKey)
{
    const ScriptedKey& row = GetParam();
    ScriptedRandomSource random(row.draws);
    const KeyChoice key = ChooseKey(random);

    EXPECT_EQ(key.p, row.key.p);
    EXPECT_EQ(key.q, row.key.q);
    EXPECT_EQ(key.n, row.key.n);
    EXPECT_EQ(key.phi, row.key.phi);
    EXPECT_EQ(key.E, row.key.E);
    EXPECT_EQ(key.D, row.key.D);
    EXPECT_TRUE(random.ReseededOnceFirst());
    EXPECT_TRUE(random.AllDrawsUsed());

    // Prime draws take bound 13, then every exponent draw bound 100.
    const std::vector<int>& bounds = random.Bounds();
    // The two bounds differ, so the first 100 marks where the prime draws end and the exponent
    // draws begin.
    const auto firstExponentDraw = std::find(bounds.begin(), bounds.end(), ExponentBound);
    EXPECT_TRUE(std::all_of(bounds.begin(), firstExponentDraw, [](int b) { return b == PrimeBound; }));
    EXPECT_TRUE(std::all_of(firstExponentDraw, bounds.end(), [](int b) { return b == ExponentBound; }));
    // Two primes take at least two draws, and refused ones add more.
    EXPECT_GE(firstExponentDraw - bounds.begin(), 2);
}

// The first script reads: 2 refused, p = 23, 23 refused, q = 29, then 50 and 12 refused before E =
// 15. The last one draws p = 41 before q = 37, so p may be the larger prime.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedKeyTest,
    testing::Values(
        // 2 refused as below 23, 23 as equal to p; 50 not below 30, gcd(12, 616) = 4.
        ScriptedKey{"RefusedPrimesAndExponents", {0, 8, 8, 9, 50, 12, 15}, {23, 29, 667, 616, 15, 575}},
        // 10 not above 10, 30 not below 30, 11 divides 616.
        ScriptedKey{"ExponentLimits", {8, 9, 10, 30, 11, 29}, {23, 29, 667, 616, 29, 85}},
        ScriptedKey{"LargestPrimesFirst", {12, 11, 11}, {41, 37, 1517, 1440, 11, 131}}),
    [](const testing::TestParamInfo<ScriptedKey>& paramInfo) { return std::string(paramInfo.param.name); });

// Every pair of primes with its admissible exponents and their inverses.
struct KeyPair {
    std::uint8_t p;
    std::uint8_t q;
    std::int32_t n;
    std::int32_t phi;
    // Holds each exponent that ChooseKey may accept for this pair; a number without an entry must
    // be refused.
    std::map<std::uint8_t, std::int32_t> exponentToD;
};

const std::vector<KeyPair>& AllPairs()
{
    // Static, so the table is built once and the returned reference stays valid. An entry can be
    // checked by hand: 13 * 237 = 3081 = 5 * 616 + 1.
    static const std::vector<KeyPair> pairs = {
        {23, 29, 667, 616, {{13, 237}, {15, 575}, {17, 145}, {19, 227}, {23, 375}, {25, 345}, {27, 251}, {29, 85}}},
        {23, 31, 713, 660, {{13, 457}, {17, 233}, {19, 139}, {23, 287}, {29, 569}}},
        {23, 37, 851, 792, {{13, 61}, {17, 233}, {19, 667}, {23, 551}, {25, 697}, {29, 437}}},
        {23, 41, 943, 880, {{13, 677}, {17, 673}, {19, 139}, {21, 461}, {23, 727}, {27, 163}, {29, 789}}},
        {29, 31, 899, 840, {{11, 611}, {13, 517}, {17, 593}, {19, 619}, {23, 767}, {29, 29}}},
        {29, 37, 1073, 1008, {{11, 275}, {13, 853}, {17, 593}, {19, 955}, {23, 263}, {25, 121}, {29, 869}}},
        {29, 41, 1189, 1120, {{11, 611}, {13, 517}, {17, 593}, {19, 59}, {23, 487}, {27, 83}, {29, 309}}},
        {31, 37, 1147, 1080, {{11, 491}, {13, 997}, {17, 953}, {19, 739}, {23, 47}, {29, 149}}},
        {31, 41, 1271, 1200, {{11, 1091}, {13, 277}, {17, 353}, {19, 379}, {23, 887}, {29, 869}}},
        {37, 41, 1517, 1440, {{11, 131}, {13, 997}, {17, 593}, {19, 379}, {23, 1127}, {29, 149}}},
    };
    return pairs;
}

// Where each drawable prime stands in the prime table.
int PrimeIndex(std::uint8_t prime)
{
    static const std::map<std::uint8_t, int> indexOfPrime = {{23, 8}, {29, 9}, {31, 10}, {37, 11}, {41, 12}};
    // at throws for a prime that is not listed instead of adding a wrong position 0.
    return indexOfPrime.at(prime);
}

std::vector<KeyPair> BothOrders()
{
    std::vector<KeyPair> rows;
    for (const KeyPair& pair : AllPairs()) {
        rows.push_back(pair);
        rows.push_back(pair);
        // Only the second copy is swapped; n, phi and the exponents are the same in either order,
        // so they need no change.
        std::swap(rows.back().p, rows.back().q);
    }
    return rows;
}

class KeyTableTest : public testing::TestWithParam<KeyPair> {};

TEST_P(KeyTableTest, AcceptsExactlyTheAdmissibleExponentsWithTheirInverse)
{
    const KeyPair& pair = GetParam();
    // Any admissible exponent would do; the map is sorted, so this is the smallest one.
    const int fallbackExponent = pair.exponentToD.begin()->first;

    // Covers 0 to 99, the whole range below the bound that ChooseKey passes for the exponent.
    for (int drawnE = 0; drawnE < ExponentBound; ++drawnE) {
        SCOPED_TRACE("E draw " + std::to_string(drawnE));
        const auto admissible = pair.exponentToD.find(static_cast<std::uint8_t>(drawnE));
        const bool accepted = admissible != pair.exponentToD.end();
        // A refused exponent must be skipped in favour of the next draw.
        std::vector<int> draws = {PrimeIndex(pair.p), PrimeIndex(pair.q), drawnE};
        // After a refusal ChooseKey draws again, and the script would throw if it had nothing
        // left.
        if (!accepted)
            draws.push_back(fallbackExponent);
        ScriptedRandomSource random(draws);
        const KeyChoice key = ChooseKey(random);

        const std::uint8_t expectedE = accepted ? admissible->first : static_cast<std::uint8_t>(fallbackExponent);
        EXPECT_EQ(key.p, pair.p);
        EXPECT_EQ(key.q, pair.q);
        EXPECT_EQ(key.n, pair.n);
        EXPECT_EQ(key.phi, pair.phi);
        EXPECT_EQ(key.E, expectedE);
        EXPECT_EQ(key.D, pair.exponentToD.at(expectedE));
        // With the fallback in the script this shows that the first exponent was really refused,
        // not just that the final key is right.
        EXPECT_TRUE(random.AllDrawsUsed());

        // After a refusal the key is that of the fallback, whose round trip is checked when it is
        // drawn itself. Blocks below 100 are smaller than the smallest n, 667, so they must come
        // back unchanged.
        if (accepted) {
            for (std::int32_t block = 0; block < 100; ++block)
                EXPECT_EQ(ModPower(ModPower(block, key.E, key.n), key.D, key.n), block) << "block " << block;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPairs, KeyTableTest, testing::ValuesIn(BothOrders()),
    [](const testing::TestParamInfo<KeyPair>& paramInfo) {
        // Both primes go into the name in their order, so p23q29 and p29q23 stay distinct, as
        // GoogleTest requires.
        return "p" + std::to_string(paramInfo.param.p) + "q" + std::to_string(paramInfo.param.q);
    });

TEST(ClockKeyTest, DrawnKeysAreValid)
{
    constexpr int Keys = 300;
    // Its draws are not scripted, so the test checks the properties of each key instead of fixed
    // values.
    ClockRandomSource random;
    for (int i = 0; i < Keys; ++i) {
        const KeyChoice key = ChooseKey(random);
        const auto isAllowedPrime = [](std::uint8_t prime) {
            return prime == 23 || prime == 29 || prime == 31 || prime == 37 || prime == 41;
        };
        // Converted to int, because a uint8_t would be printed as a character.
        EXPECT_TRUE(isAllowedPrime(key.p)) << int{key.p};
        EXPECT_TRUE(isAllowedPrime(key.q)) << int{key.q};
        EXPECT_NE(key.p, key.q);
        EXPECT_EQ(key.n, key.p * key.q);
        EXPECT_EQ(key.phi, (key.p - 1) * (key.q - 1));
        // phi is a product of two even numbers, so an exponent coprime to it must be odd.
        EXPECT_TRUE(key.E > 10 && key.E < 30 && key.E % 2 == 1) << int{key.E};
        EXPECT_TRUE(key.D >= 1 && key.D < key.phi) << key.D;
        // The product stays small, at most 29 * 1439 = 41731, so it does not overflow an int.
        EXPECT_EQ(key.E * key.D % key.phi, 1);
    }
}

} // namespace
