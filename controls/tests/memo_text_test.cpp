// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/memo_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Each row of a table is named in the test's output.
template <typename Row>
[[nodiscard]] std::string RowName(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

struct HeldCase {
    const char* name;
    std::string text;
    std::string held;
    // The held text as a text area shows it.
    std::string shown;
};

class HeldTextTest : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldTextTest, EveryLineBreakHeldAsCrLfAndCountedAsTwo)
{
    EXPECT_EQ(WithCrLfLineBreaks(GetParam().text), GetParam().held);
    EXPECT_EQ(CountedLength(GetParam().text), GetParam().held.size());
}

TEST_P(HeldTextTest, ShownWithOneLineFeedForEachBreak)
{
    EXPECT_EQ(WithLfLineBreaks(GetParam().held), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HeldTextTest,
    testing::Values(HeldCase{"Empty", "", "", ""}, HeldCase{"NoBreak", "Hallo Welt!", "Hallo Welt!", "Hallo Welt!"},
                    HeldCase{"CrLfStays", "a\r\nb", "a\r\nb", "a\nb"},
                    HeldCase{"LoneLineFeed", "a\nb", "a\r\nb", "a\nb"},
                    HeldCase{"LoneCarriageReturn", "a\rb", "a\r\nb", "a\nb"},
                    HeldCase{"LineFeedThenCarriageReturnIsTwoBreaks", "a\n\rb", "a\r\n\r\nb", "a\n\nb"},
                    HeldCase{"BreaksAtBothEnds", "\r\nab\n", "\r\nab\r\n", "\nab\n"},
                    HeldCase{"CarriageReturnAtTheEnd", "ab\r", "ab\r\n", "ab\n"},
                    HeldCase{"MixedRun", "\r\r\n\n", "\r\n\r\n\r\n", "\n\n\n"},
                    HeldCase{"HighBytesStay", "\x80\xFC\r\xE4", "\x80\xFC\r\n\xE4", "\x80\xFC\n\xE4"}),
    RowName<HeldCase>);

// Positions in "ab\r\n\r\nc" as held and as a view shows them, each line break one.
struct PositionCase {
    const char* name;
    std::size_t held;
    std::size_t shown;
    std::size_t next;
    std::size_t previous;
};

class PositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionTest, StepOverEachLineBreakWhole)
{
    const std::string text = "ab\r\n\r\nc";
    EXPECT_EQ(ShownPosition(text, GetParam().held), GetParam().shown);
    EXPECT_EQ(HeldPosition(text, GetParam().shown), GetParam().held);
    EXPECT_EQ(NextPosition(text, GetParam().held), GetParam().next);
    EXPECT_EQ(PreviousPosition(text, GetParam().held), GetParam().previous);
}

INSTANTIATE_TEST_SUITE_P(Positions, PositionTest,
                         testing::Values(PositionCase{"Start", 0, 0, 1, 0},
                                         PositionCase{"BeforeTheFirstBreak", 2, 2, 4, 1},
                                         PositionCase{"BetweenTheBreaks", 4, 3, 6, 2},
                                         PositionCase{"AfterTheBreaks", 6, 4, 7, 4},
                                         PositionCase{"End", 7, 5, 7, 6}),
                         RowName<PositionCase>);

TEST(PositionTest, AShownPositionPastTheEndIsTheEnd)
{
    EXPECT_EQ(HeldPosition("a\r\nb", 9), 4U);
}

struct InsertCase {
    const char* name;
    // Accepted input, each line break as "\r\n".
    std::string input;
    std::size_t kept;
    int maxLength;
    std::string inserted;
};

class FittingTextTest : public testing::TestWithParam<InsertCase> {};

TEST_P(FittingTextTest, AsMuchAsFitsBesideTheKeptText)
{
    EXPECT_EQ(FittingText(GetParam().input, GetParam().kept, GetParam().maxLength), GetParam().inserted);
}

const std::string FiveHundred(500, 'z');

INSTANTIATE_TEST_SUITE_P(
    Inputs, FittingTextTest,
    testing::Values(InsertCase{"NoLimit", FiveHundred, 1000, 0, FiveHundred},
                    InsertCase{"NegativeIsNoLimit", "abc", 10, -1, "abc"},
                    InsertCase{"FitsWhole", "abc", 397, 400, "abc"},
                    InsertCase{"CutAtTheLimit", "abcd", 398, 400, "ab"},
                    InsertCase{"PasteIntoEmptyTakesTheFirst400", FiveHundred, 0, 400, std::string(400, 'z')},
                    InsertCase{"FullTakesNothing", "a", 400, 400, ""},
                    InsertCase{"OverFullTakesNothing", "a", 401, 400, ""},
                    InsertCase{"BreakNeedsRoomForTwo", "\r\n", 399, 400, ""},
                    InsertCase{"BreakFillsTheLastTwo", "\r\n", 398, 400, "\r\n"},
                    InsertCase{"BreakThatDoesNotFitIsLeftOutWhole", "ab\r\ncd", 397, 400, "ab"},
                    InsertCase{"CharactersBeforeTheBreakFill", "abc\r\nd", 396, 400, "abc"},
                    InsertCase{"TwoBreaksLeave396", std::string("a\r\nb\r\n") + std::string(400, 'y'), 0, 400,
                               "a\r\nb\r\n" + std::string(394, 'y')}),
    RowName<InsertCase>);

} // namespace
