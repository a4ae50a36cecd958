// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/scenario_gtest.h"

#include "tests/scenarios/scenario_run.h"

#include <iostream>
#include <string>

void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << "line " << scenario.line << ": " << scenario.title;
}

void RunScenarioRow(const Scenario& scenario, const char* face, std::unique_ptr<ScenarioDriver> driver)
{
    if (const auto skip = scenario.skippedOn.find(face); skip != scenario.skippedOn.end())
        GTEST_SKIP() << skip->second;
    std::string difference;
    try {
        difference = RunScenario(scenario, *driver);
    } catch (const ActionImpossibleHere& impossible) {
        GTEST_SKIP() << impossible.what();
    }
    const ScenarioVerdict verdict = Judge(scenario, face, difference);
    EXPECT_TRUE(verdict.passed) << scenario.title << ": " << verdict.message;
    if (verdict.passed && !verdict.message.empty())
        std::cout << scenario.title << ": " << verdict.message << '\n';
}

std::string ScenarioLine(const testing::TestParamInfo<Scenario>& row)
{
    return "line" + std::to_string(row.param.line);
}
