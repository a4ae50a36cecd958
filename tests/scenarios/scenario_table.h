// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// One line of a scenario: an action or an expectation ("expect" as its verb
// is folded into the verb, so "expect focus edtD2" is {"expect focus", {"edtD2"}}).
struct ScenarioStep {
    int line = 0;
    std::string verb;
    // Names and key combinations as written; quoted texts decoded to UTF-8.
    std::vector<std::string> arguments;
};

// One behaviour: what the user does, what must come of it, and the faces
// that are known to get it wrong or cannot perform it, each with its reason.
struct Scenario {
    int line = 0;
    std::string title;
    std::vector<ScenarioStep> steps;
    std::map<std::string, std::string> failsOn;
    std::map<std::string, std::string> skippedOn;
};

// The table of scenarios (tests/scenarios/scenarios.txt); throws
// std::runtime_error naming the line that does not read.
[[nodiscard]] std::vector<Scenario> ReadScenarios(const std::string& path);

// The table of this source tree.
[[nodiscard]] std::vector<Scenario> ProjectScenarios();
