// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios on the fake face: the whole window without a toolkit.
#include "tests/scenarios/fake_window_driver.h"
#include "tests/scenarios/scenario_run.h"
#include "tests/scenarios/scenario_table.h"

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>

// Runs each row of ProjectScenarios() as a GoogleTest case on a driver made for that row alone.
// RunScenario's difference goes to Judge, which decides whether it counts as a failure. PrintTo
// stays outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << "line " << scenario.line << ": " << scenario.title;
}

namespace {

constexpr const char* Face = "fake";

class FakeScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(FakeScenarioTest, OutcomeAsTheTableSays)
{
    const Scenario& scenario = GetParam();
    if (const auto skip = scenario.skippedOn.find(Face); skip != scenario.skippedOn.end())
        GTEST_SKIP() << skip->second;
    FakeWindowDriver driver;
    std::string difference;
    try {
        difference = RunScenario(scenario, driver);
    } catch (const ActionImpossibleHere& impossible) {
        GTEST_SKIP() << impossible.what();
    }
    const ScenarioVerdict verdict = Judge(scenario, Face, difference);
    EXPECT_TRUE(verdict.passed) << scenario.title << ": " << verdict.message;
    // A pass that carries a message is a failure the table already knows; printing it keeps it
    // visible.
    if (verdict.passed && !verdict.message.empty())
        std::cout << scenario.title << ": " << verdict.message << '\n';
}

// GoogleTest wants unique names of letters and digits, which a free-form title may not be.
std::string ByLine(const testing::TestParamInfo<Scenario>& row)
{
    return "line" + std::to_string(row.param.line);
}

INSTANTIATE_TEST_SUITE_P(Table, FakeScenarioTest, testing::ValuesIn(ProjectScenarios()), ByLine);

} // namespace
