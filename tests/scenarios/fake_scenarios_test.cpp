// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios on the fake face: the whole window without a toolkit.
#include "tests/scenarios/fake_window_driver.h"
#include "tests/scenarios/scenario_gtest.h"

namespace {

class FakeScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(FakeScenarioTest, OutcomeAsTheTableSays)
{
    RunScenarioRow(GetParam(), "fake", std::make_unique<FakeWindowDriver>());
}

INSTANTIATE_TEST_SUITE_P(Table, FakeScenarioTest, testing::ValuesIn(ProjectScenarios()), ScenarioLine);

} // namespace
