// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program's real window on the Windows face at the walk-through's
// heaviest: "&Neu" after a whole walk-through and every step, with 400
// characters and D = 9999 typed into the D field. Each action runs from the
// user's input, sent through the system's queue, to the end of the repaint it
// causes, and is prepared afresh each run by a reset and the steps before it.
// Besides the whole action, the same runs time its parts: the program's own
// work (the routing of the button's release or the key presses, which run the
// core's handler and bring the views up to date), the painting after it, and
// the rest, the input's way through the window system (the press, the moves,
// the keys' releases and the queue). Prints a table of each part's median and
// 10th to 90th percentile in ms over RUNS runs, and whether the medians of the
// whole and of the program's work stay within 2 ms.
// Usage: window_steps [RUNS]     (default 30)

#include "clock.h"
#include "driven_walk_through.h"
#include "routing_stopwatch.h"
#include "spread.h"

#include "bench/heaviest_load.h"
#include "controls/tmemo.h"
#include "demo/demo_state.h"
#include "tests/scenarios/win32_window_driver.h"
#include "ui/tform1.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Step = DrivenWalkThrough::Step;

constexpr double StepGoalMilliseconds = 2.0;

const char* ActionName(Step step)
{
    switch (step) {
    case Step::Key: return "key step";
    case Step::Contact: return "contact step (shows page 2)";
    case Step::EnterText: return "paste 400 characters";
    case Step::Encode: return "encode step, 400 characters";
    case Step::Split: return "split step, 400 blocks";
    case Step::Encrypt: return "encryption step, 400 blocks";
    case Step::Send: return "send step, 400 blocks (shows page 3)";
    case Step::EnterD: return "click into the D field and type 4 digits";
    case Step::Decrypt: return "decryption step, 400 blocks, D = 1127";
    case Step::Decode: return "decode step, 400 blocks";
    }
    return "";
}

// The times of one action's runs, the whole and its parts, in ms.
struct ActionTimes {
    std::vector<double> whole;
    std::vector<double> program;
    std::vector<double> painting;
    std::vector<double> rest;
};

// Times one action over the runs, each after an untimed preparation.
ActionTimes TimeAction(RoutingStopwatch& stopwatch, int runs, const std::function<void()>& prepare,
                       const std::function<void()>& act)
{
    ActionTimes times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        stopwatch.Restart();
        const double start = MillisecondsNow();
        act();
        const double whole = MillisecondsNow() - start;
        const RoutedTimes parts = stopwatch.Take();
        times.whole.push_back(whole);
        times.program.push_back(parts.program);
        times.painting.push_back(parts.painting);
        times.rest.push_back(whole - parts.program - parts.painting);
    }
    return times;
}

const char* WithinGoal(const Spread& spread)
{
    return spread.median <= StepGoalMilliseconds ? "yes" : "**no**";
}

void PrintRow(const std::string& action, const ActionTimes& times)
{
    const Spread whole = SpreadOf(times.whole);
    const Spread program = SpreadOf(times.program);
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", action.c_str(), Described(whole, 2).c_str(),
                Described(program, 2).c_str(), Described(SpreadOf(times.painting), 2).c_str(),
                Described(SpreadOf(times.rest), 2).c_str(), WithinGoal(whole), WithinGoal(program));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1 || argc > 2) {
        std::fprintf(stderr, "usage: window_steps [RUNS]\n");
        return 2;
    }
    try {
        RoutingStopwatch stopwatch;
        Win32WindowDriver driver;
        driver.RouteThrough([&stopwatch](MSG& message) { stopwatch.Route(message); });
        driver.Random().Script(LargestKeyDraws);
        const std::string text = TextOfLength(MaxBlocks);
        DrivenWalkThrough withKeyD(driver, text, LargestKeyD);
        DrivenWalkThrough withFieldD(driver, text, LargestFieldD);
        // The figures count only if the walk-through does what a user
        // expects: the receiver reads the text that was sent.
        withKeyD.PerformAll();
        if (driver.Form().mem_Klartext2->Text() != text)
            throw std::runtime_error("the walk-through does not return the text sent");

        std::printf("%d runs each; ms, median (10th\u201390th percentile)\n\n", runs);
        std::printf("| action (at its heaviest) | whole | program's work | painting | rest: the input's way "
                    "through Wine | whole within 2 ms | program's work within 2 ms |\n"
                    "|---|---:|---:|---:|---:|---|---|\n");
        // What every click costs before the window does anything: the input's
        // way through the system and the face, on a panel that takes no click.
        withKeyD.Reset();
        PrintRow("bare click (on Panel1, which nothing answers)",
                 TimeAction(stopwatch, runs, [] {}, [&] { driver.Click("Panel1"); }));
        PrintRow("\"&Neu\" after a whole walk-through (shows page 1)",
                 TimeAction(stopwatch, runs, [&] { withKeyD.PerformAll(); }, [&] { withKeyD.Reset(); }));
        for (const Step step : DrivenWalkThrough::AllSteps) {
            PrintRow(ActionName(step), TimeAction(stopwatch, runs, [&] { withKeyD.PerformUpTo(step); },
                                                  [&] { withKeyD.Perform(step); }));
        }
        PrintRow("decryption step, 400 blocks, D = 9999",
                 TimeAction(stopwatch, runs, [&] { withFieldD.PerformUpTo(Step::Decrypt); },
                            [&] { withFieldD.Perform(Step::Decrypt); }));

        // A failure box makes the figures void.
        if (const std::vector<std::string> failures = driver.TakeFailures(); !failures.empty())
            throw std::runtime_error("the window reported a failure: " + failures.front());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "window_steps: %s\n", failure.what());
        return 1;
    }
    return 0;
}
