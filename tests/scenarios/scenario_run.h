// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class ScenarioDriver;
struct Scenario;

// Runs the scenario's steps on a fresh window through the driver; returns the
// first step whose outcome differs, with its line and what was seen, or the
// empty text when every outcome came as expected. ActionImpossibleHere leaves it.
[[nodiscard]] std::string RunScenario(const Scenario& scenario, ScenarioDriver& driver);

// Whether a face runs the scenario, and how its outcome counts: a face marked
// "fails on" must still fail (and is told when it passes), a skipped face says why.
struct ScenarioVerdict {
    bool passed = false;
    std::string message;
};
[[nodiscard]] ScenarioVerdict Judge(const Scenario& scenario, const std::string& face, const std::string& difference);
