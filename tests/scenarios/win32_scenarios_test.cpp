// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios on the Windows face: real input through the
// system's queue to the program's window of Windows' own controls.
#include "tests/scenarios/scenario_gtest.h"
#include "tests/scenarios/win32_window_driver.h"

namespace {

class Win32ScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(Win32ScenarioTest, OutcomeAsTheTableSays)
{
    RunScenarioRow(GetParam(), "win32", std::make_unique<Win32WindowDriver>());
}

INSTANTIATE_TEST_SUITE_P(Table, Win32ScenarioTest, testing::ValuesIn(ProjectScenarios()), ScenarioLine);

} // namespace
