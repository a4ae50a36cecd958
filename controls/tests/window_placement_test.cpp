// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlacementCase {
    const char* name;
    Box frame;
    Box available;
    Point placed;
};

class CentredInAreaTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(CentredInAreaTest, FrameStaysInsideTheAvailableArea)
{
    const Point placed = CentredInArea(GetParam().frame, GetParam().available);
    EXPECT_EQ(placed.x, GetParam().placed.x);
    EXPECT_EQ(placed.y, GetParam().placed.y);
}

// Frames of the window at Qt's scale factors 1, 1.25 and 1.5 (client area
// 701 x 589 with a 1 px border and a 20 px title bar), in logical pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredInAreaTest,
    testing::Values(
        PlacementCase{"FitsWithRoomToSpare", {0, 0, 703, 611}, {0, 0, 1024, 768}, {160, 78}},
        PlacementCase{"AreaBelowAPanel", {0, 0, 703, 611}, {0, 32, 1024, 736}, {160, 94}},
        PlacementCase{"FitsExactly", {0, 0, 703, 611}, {10, 20, 703, 611}, {10, 20}},
        PlacementCase{"TallerThanTheArea", {0, 0, 703, 611}, {0, 27, 1280, 549}, {288, 27}},
        PlacementCase{"WiderThanTheArea", {0, 0, 703, 611}, {100, 0, 640, 700}, {100, 44}},
        PlacementCase{"LargerBothWays", {0, 0, 703, 611}, {5, 7, 600, 400}, {5, 7}},
        PlacementCase{"SecondScreenOnTheRight", {0, 0, 703, 611}, {1024, 0, 1024, 768}, {1184, 78}}),
    [](const testing::TestParamInfo<PlacementCase>& row) { return std::string(row.param.name); });

} // namespace
