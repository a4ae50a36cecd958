// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/scenario_run.h"

#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_table.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr int MostTabsToReach = 40;

std::string Listed(const std::vector<std::string>& texts)
{
    std::string listed = "[";
    for (const std::string& text : texts)
        listed += (listed.size() > 1 ? ", \"" : "\"") + text + "\"";
    return listed + "]";
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '\r')
            quoted += "\\r";
        else if (character == '\n')
            quoted += "\\n";
        else
            quoted += character;
    }
    return quoted + "\"";
}

std::string Seen(const std::string& expected, const std::string& actual)
{
    return actual == expected ? std::string() : "expected " + Quoted(expected) + ", saw " + Quoted(actual);
}

// What differs from the expectation, or the empty text.
std::string Checked(const ScenarioStep& step, ScenarioDriver& driver)
{
    const std::vector<std::string>& args = step.arguments;
    if (step.verb == "expect failure") {
        const std::vector<std::string> failures = driver.TakeFailures();
        return failures == std::vector<std::string>{args.at(0)} ? std::string()
                                                                 : "failure boxes " + Listed(failures);
    }
    if (step.verb == "expect no-failure") {
        const std::vector<std::string> failures = driver.TakeFailures();
        return failures.empty() ? std::string() : "failure boxes " + Listed(failures);
    }
    if (step.verb == "expect page")
        return Seen(args.at(0), driver.PageName());
    if (step.verb == "expect focus")
        return Seen(args.at(0), driver.FocusName());
    if (step.verb == "expect text")
        return Seen(args.at(1), driver.Text(args.at(0)));
    if (step.verb == "expect tab-round") {
        std::vector<std::string> round{driver.FocusName()};
        for (std::size_t each = 1; each <= args.size(); ++each) {
            driver.Key("Tab");
            round.push_back(driver.FocusName());
        }
        std::vector<std::string> expected = args;
        expected.push_back(args.front());
        return round == expected ? std::string() : "Tab went round " + Listed(round);
    }
    throw std::runtime_error("unknown expectation " + step.verb);
}

// Performs an action; throws ActionUnavailable when the face cannot.
void Perform(const ScenarioStep& step, ScenarioDriver& driver)
{
    const std::vector<std::string>& args = step.arguments;
    if (step.verb == "send") {
        driver.Click("btn_pqEn");
        driver.Click("btn_Kontakt");
        driver.Type(args.at(0));
        for (const char* const sender : {"btn_Dezimalblock", "btn_Teilen", "btn_Verschlusseln", "btn_Senden"})
            driver.Click(sender);
    } else if (step.verb == "click") {
        driver.Click(args.at(0));
    } else if (step.verb == "middle-click") {
        driver.MiddleClick(args.at(0), args.at(1));
    } else if (step.verb == "type") {
        driver.Type(args.at(0));
    } else if (step.verb == "paste") {
        driver.Paste(args.at(0));
    } else if (step.verb == "key") {
        driver.Key(args.at(0));
    } else if (step.verb == "switch-window") {
        driver.SwitchWindow();
    } else if (step.verb == "tab-to") {
        for (int tabs = 0; driver.FocusName() != args.at(0); ++tabs) {
            if (tabs == MostTabsToReach)
                throw ActionUnavailable("Tab never reaches " + args.at(0));
            driver.Key("Tab");
        }
    } else {
        throw std::runtime_error("unknown action " + step.verb);
    }
}

} // namespace

std::string RunScenario(const Scenario& scenario, ScenarioDriver& driver)
{
    for (const ScenarioStep& step : scenario.steps) {
        std::string difference;
        try {
            if (step.verb.starts_with("expect "))
                difference = Checked(step, driver);
            else
                Perform(step, driver);
        } catch (const ActionUnavailable& unavailable) {
            difference = std::string("cannot be performed: ") + unavailable.what();
        }
        if (!difference.empty())
            return "line " + std::to_string(step.line) + " (" + step.verb + "): " + difference;
    }
    if (const std::vector<std::string> failures = driver.TakeFailures(); !failures.empty())
        return "failure boxes nobody expected " + Listed(failures);
    return {};
}

ScenarioVerdict Judge(const Scenario& scenario, const std::string& face, const std::string& difference)
{
    const auto known = scenario.failsOn.find(face);
    if (known == scenario.failsOn.end()) {
        return {difference.empty(), difference};
    }
    if (difference.empty())
        return {false, "marked as failing on " + face + " (" + known->second + "), but passes: remove the mark"};
    return {true, "fails as known on " + face + " (" + known->second + "): " + difference};
}
