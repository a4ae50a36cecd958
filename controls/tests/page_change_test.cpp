// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_failures.h"
#include "controls/event_dispatch.h"
#include "controls/focus_holder.h"
#include "controls/page_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The masked edit's part in a page change: it may hold a change it refuses.
class Field : public FocusHolder {
public:
    bool refuses = false;

    void CheckFocusExit() override
    {
        if (refuses) {
            throw EditMaskFailure();
        }
    }
    void DiscardRefusedChange() override { refuses = false; }
};

// A page control of four pages that records what its face is asked to do.
class RecordingPages : public PageView {
public:
    int active = 2;
    bool focusOnPage = true;
    Field field;
    std::vector<std::string> done;

    [[nodiscard]] int ActivePageIndex() const override { return active; }
    [[nodiscard]] bool FocusOnActivePage() const override { return focusOnPage; }
    [[nodiscard]] FocusHolder* FocusedControl() const override { return const_cast<Field*>(&field); }
    void FocusPageControl() override { done.emplace_back("focus on the tabs"); }
    void ShowPage(int index) override
    {
        active = index;
        done.push_back("show " + std::to_string(index));
    }
    void FocusFirstControlOf(int index) override { done.push_back("focus into " + std::to_string(index)); }
};

struct ChangeCase {
    const char* name;
    bool focusOnPage;
    bool refuses;
    FocusRequest request;
    bool changed;
    std::vector<std::string> done;
    bool boxShown;
};

class PageChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(PageChangeTest, ThreeStepsOrNone)
{
    const ChangeCase& row = GetParam();
    std::vector<std::string> boxes;
    EventDispatch dispatch("Rsa", [&](const std::string&, const std::string& text) { boxes.push_back(text); });
    RecordingPages pages;
    pages.focusOnPage = row.focusOnPage;
    pages.field.refuses = row.refuses;

    EXPECT_EQ(BringPageToFront(pages, 0, row.request), row.changed);
    EXPECT_EQ(pages.done, row.done);
    EXPECT_EQ(pages.active, row.changed ? 0 : 2);
    EXPECT_EQ(!boxes.empty(), row.boxShown);
}

const std::vector<std::string> ThreeSteps{"focus on the tabs", "show 0", "focus into 0"};

INSTANTIATE_TEST_SUITE_P(
    Changes, PageChangeTest,
    testing::Values(
        ChangeCase{"FocusElsewhereOnlyShowsThePage", false, true, FocusRequest::ByUser, true, {"show 0"}, false},
        ChangeCase{"FocusOnThePageMovesAlong", true, false, FocusRequest::ByUser, true, ThreeSteps, false},
        ChangeCase{"RefusalKeepsThePageForTheUser", true, true, FocusRequest::ByUser, false, {}, true},
        ChangeCase{"StepMakesTheFieldDropItsChange", true, true, FocusRequest::ByStep, true, ThreeSteps, false}),
    [](const testing::TestParamInfo<ChangeCase>& row) { return std::string(row.param.name); });

TEST(PageChange, ThePageInFrontStaysWithoutAsking)
{
    EventDispatch dispatch("Rsa", [](const std::string&, const std::string&) { FAIL() << "nothing to show"; });
    RecordingPages pages;
    pages.field.refuses = true;
    EXPECT_FALSE(BringPageToFront(pages, 2, FocusRequest::ByUser));
    EXPECT_TRUE(pages.done.empty());
}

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
