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

int Number(const std::string& word)
{
    std::size_t read = 0;
    const int number = std::stoi(word, &read);
    if (read != word.size())
        throw std::runtime_error("not a number: " + word);
    return number;
}

std::string Shown(const Box& box)
{
    return std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.width) + " "
           + std::to_string(box.height);
}

// "window" or LEFT TOP WIDTH HEIGHT: the box that the words name.
Box NamedBox(const std::vector<std::string>& words, ScenarioDriver& driver)
{
    if (words.size() == 1 && words.front() == "window")
        return driver.ClientArea();
    if (words.size() != 4)
        throw std::runtime_error("a box is \"window\" or LEFT TOP WIDTH HEIGHT");
    return {Number(words[0]), Number(words[1]), Number(words[2]), Number(words[3])};
}

std::string WindowSizeChecked(const std::vector<std::string>& args, ScenarioDriver& driver)
{
    const Box area = driver.ClientArea();
    const std::string seen = std::to_string(area.width) + " x " + std::to_string(area.height);
    if (args.size() == 3 && args.front() == "larger-than") {
        return area.width > Number(args[1]) && area.height > Number(args[2]) ? std::string()
                                                                             : "client area " + seen;
    }
    if (args.size() != 2)
        throw std::runtime_error("expect window-size takes WIDTH HEIGHT or larger-than WIDTH HEIGHT");
    return area.width == Number(args[0]) && area.height == Number(args[1]) ? std::string() : "client area " + seen;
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
    if (step.verb == "expect bounds") {
        const std::vector<std::string> box(args.begin() + 1, args.end());
        return Seen(Shown(NamedBox(box, driver)), Shown(driver.Bounds(args.at(0))));
    }
    if (step.verb == "expect window-size")
        return WindowSizeChecked(args, driver);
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
    } else if (step.verb == "maximise") {
        driver.Maximise();
    } else if (step.verb == "minimise") {
        driver.Minimise();
    } else if (step.verb == "restore") {
        driver.Restore();
    } else if (step.verb == "drag-edges") {
        driver.DragEdges(Number(args.at(0)), Number(args.at(1)));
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
