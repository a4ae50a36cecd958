// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/failure.h"
#include "base/random_source.h"
#include "base/scripted_random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that random sources keep draws from 0 to bound - 1 and answer a request they cannot meet
// with a Failure. ClockRandomSource gives no predictable values, so it is tested by volume;
// ScriptedRandomSource is tested by exact values and by its counts of remaining draws and
// re-seeds.
constexpr int DrawsPerBound = 20000;

class ClockRandomSourceTest : public testing::TestWithParam<int> {};

TEST_P(ClockRandomSourceTest, DrawsStayBelowBoundAndHitEveryValue)
{
    const int bound = GetParam();
    ClockRandomSource random;
    random.Reseed();
    std::vector<int> hits(static_cast<std::size_t>(bound), 0);
    for (int i = 0; i < DrawsPerBound; ++i) {
        const int value = random.Draw(bound);
        // These checks must be fatal: the value indexes hits next, and one out of range would
        // write outside the vector.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, bound);
        ++hits[static_cast<std::size_t>(value)];
    }
    // With bound 100 an even spread gives about 200 hits a value, so a gap by chance is
    // practically ruled out.
    for (int value = 0; value < bound; ++value)
        EXPECT_GT(hits[static_cast<std::size_t>(value)], 0) << "never drew " << value;
}

INSTANTIATE_TEST_SUITE_P(Bounds, ClockRandomSourceTest, testing::Values(1, 2, 13, 100));

TEST(ClockRandomSourceRefusalTest, BoundBelowOneFails)
{
    ClockRandomSource random;
    EXPECT_THROW((void)random.Draw(0), Failure);
    EXPECT_THROW((void)random.Draw(-1), Failure);
}

// Each key step re-seeds and then draws: the script starts again from its first draw.
TEST(ScriptedRandomSourceTest, ReseedStartsTheScriptAgain)
{
    ScriptedRandomSource random({3, 1, 4});
    EXPECT_EQ(random.Draw(10), 3);
    EXPECT_EQ(random.Draw(10), 1);
    random.Reseed();
    EXPECT_EQ(random.Draw(10), 3);
    // One draw after the re-seed leaves 1 and 4.
    EXPECT_EQ(random.Remaining(), 2U);
    EXPECT_EQ(random.Reseeds(), 1);
    random.Script({7});
    EXPECT_EQ(random.Draw(10), 7);
}

TEST(ScriptedRandomSourceTest, DrawPastTheScriptOrOutsideTheBoundFails)
{
    ScriptedRandomSource random({5});
    EXPECT_THROW((void)random.Draw(5), Failure);
    // The refused draw was not used up: 5 is still next and fits below 6.
    EXPECT_EQ(random.Draw(6), 5);
    EXPECT_THROW((void)random.Draw(6), Failure);
}

} // namespace
