// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

void PrintTo(const Scenario& scenario, std::ostream* out);

// One row of the table on a face, as a GoogleTest: skipped where the table
// or the face says it cannot be performed, else judged as the table says.
void RunScenarioRow(const Scenario& scenario, const char* face, std::unique_ptr<ScenarioDriver> driver);

// The test's name for a row: its line in the table.
[[nodiscard]] std::string ScenarioLine(const testing::TestParamInfo<Scenario>& row);
