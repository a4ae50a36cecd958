// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/page_change.h"

#include <gtest/gtest.h>

namespace {

struct NeighbourCase {
    int current;
    bool forward;
    int neighbour;
};

class NeighbourPageTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourPageTest, PassesFromTheLastPageToTheFirstAndBack)
{
    EXPECT_EQ(NeighbourPageIndex(GetParam().current, 4, GetParam().forward), GetParam().neighbour);
}

INSTANTIATE_TEST_SUITE_P(FourPages, NeighbourPageTest,
                         testing::Values(NeighbourCase{0, true, 1}, NeighbourCase{2, true, 3},
                                         NeighbourCase{3, true, 0}, NeighbourCase{0, false, 3},
                                         NeighbourCase{3, false, 2}));

} // namespace
