// SPDX-License-Identifier: GPL-3.0-or-later
// Times the real main window on the offscreen platform: building it with its
// reset, every step of a walk-through at its heaviest, typing, and a whole
// walk-through. Each figure runs from the user's action to the end of the
// frame that the action causes; one frame at 60 Hz lasts 16.7 ms. Each step
// that fills a list or a text is followed by its floor: plain Qt controls
// showing the step's final text at once.
#include "button_hand_over_floor.h"
#include "base/scripted_random_source.h"
#include "heaviest_load.h"
#include "toolkit_floor.h"
#include "walk_through.h"

#include "demo/demo_state.h"
#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tstatictext.h"
#include "ui/tform1.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/widget_of.h"

#include <QTest>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int StepIterations = 20;
constexpr int WholeTextIterations = 5;

const char* StepName(WalkThrough::Step step)
{
    switch (step) {
    case WalkThrough::Step::Key: return "Key";
    case WalkThrough::Step::Contact: return "Contact";
    case WalkThrough::Step::EnterText: return "PasteText400";
    case WalkThrough::Step::Encode: return "Encode400";
    case WalkThrough::Step::Split: return "Split400";
    case WalkThrough::Step::Encrypt: return "Encrypt400";
    case WalkThrough::Step::Send: return "Send400";
    case WalkThrough::Step::EnterD: return "ClickAndTypeD";
    case WalkThrough::Step::Decrypt: return "Decrypt400_D1127";
    case WalkThrough::Step::Decode: return "Decode400";
    }
    return "";
}

// The control that a step fills with a list or a text, or nullptr.
const QWidget* FilledControl(const TForm1& form, WalkThrough::Step step)
{
    switch (step) {
    case WalkThrough::Step::Encode: return WidgetOf(form.lblCode);
    case WalkThrough::Step::Split: return WidgetOf(form.lblBlock);
    case WalkThrough::Step::Encrypt: return WidgetOf(form.lblCiffre);
    case WalkThrough::Step::Send: return WidgetOf(form.stx_Blocke);
    case WalkThrough::Step::Decrypt: return WidgetOf(form.lblDechiffre);
    case WalkThrough::Step::Decode: return WidgetOf(form.mem_Klartext2);
    default: return nullptr;
    }
}

// The message of the latest failure the window reported. A walk-through at
// its heaviest must not fail: a failure makes the figures void.
std::optional<QString>& LastFailure()
{
    static std::optional<QString> message;
    return message;
}

// CPU time of this thread. The window does all its work here, painting
// included, so this figure moves little when other programs load the machine.
std::chrono::duration<double> ThreadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Times one action per iteration after an untimed preparation. Reports the
// mean wall time, the slowest iteration and the mean CPU time of the thread.
void TimeAction(benchmark::State& state, const std::function<void()>& prepare,
                const std::function<void()>& act)
{
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::chrono::duration<double> slowest{};
    std::chrono::duration<double> cpu{};
    for ([[maybe_unused]] auto iteration : state) {
        prepare();
        const auto cpuStart = ThreadCpuTime();
        const auto start = Clock::now();
        act();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        cpu += ThreadCpuTime() - cpuStart;
        state.SetIterationTime(elapsed.count());
        slowest = std::max(slowest, elapsed);
    }
    state.counters["slowest_ms"] = Milliseconds(slowest).count();
    state.counters["thread_cpu_ms"] =
        Milliseconds(cpu).count() / static_cast<double>(state.iterations());
    if (LastFailure())
        state.SkipWithError(LastFailure()->toStdString().c_str());
}

benchmark::internal::Benchmark* Register(const std::string& name, int iterations,
                                         std::function<void(benchmark::State&)> run)
{
    return benchmark::RegisterBenchmark(name.c_str(), std::move(run))
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

void RegisterFloor(const std::string& name, ToolkitFloor& floor)
{
    Register("Floor/" + name, StepIterations, [&floor](benchmark::State& state) {
        TimeAction(state, [&floor] { floor.Empty(); }, [&floor] { floor.Fill(); });
    });
}

// The floors of the steps that fill a control, built from what the controls
// show after the step.
struct Floors {
    std::map<WalkThrough::Step, std::unique_ptr<ToolkitFloor>> withKeyD;
    std::unique_ptr<ToolkitFloor> decryptWithFieldD;
    std::unique_ptr<ButtonHandOverFloor> click;
};

Floors BuildFloors(TForm1& form, WalkThrough& withKeyD, WalkThrough& withFieldD)
{
    Floors floors;
    withKeyD.PerformAll();
    for (const auto step : WalkThrough::AllSteps) {
        if (const QWidget* const filled = FilledControl(form, step))
            floors.withKeyD.emplace(step, std::make_unique<ToolkitFloor>(*filled));
    }
    withFieldD.PerformUpTo(WalkThrough::Step::Decode);
    floors.decryptWithFieldD = std::make_unique<ToolkitFloor>(*WidgetOf(form.lblDechiffre));
    floors.click = std::make_unique<ButtonHandOverFloor>(*WidgetOf(form.btn_Teilen), *WidgetOf(form.btn_Verschlusseln));
    return floors;
}

// The one main window, as the program has it, the walk-throughs that drive it
// and the floors of its steps; the building figure builds further windows of
// its own.
struct Subjects {
    TForm1& form;
    RandomSource& random;
    WalkThrough& withKeyD;
    WalkThrough& withFieldD;
    Floors& floors;
};

void RegisterBenchmarks(const Subjects& subjects)
{
    auto& walk = subjects.withKeyD;
    auto& heaviestWalk = subjects.withFieldD;
    auto& memo = *subjects.form.memo_Klartext;

    auto& random = subjects.random;

    Register("BuildWindowAndReset", StepIterations, [&random](benchmark::State& state) {
        DemoState demo;
        std::unique_ptr<TForm1> built;
        TimeAction(state, [&built] { built.reset(); }, [&] {
            built = std::make_unique<TForm1>(random, demo);
            TApplication::Instance().Dispatch(built.get(), built->OnCreate);
        });
    });

    Register("Reset/AfterWholeWalkThrough", StepIterations, [&walk](benchmark::State& state) {
        TimeAction(state, [&walk] { walk.PerformAll(); }, [&walk] { walk.Reset(); });
    });

    // Not a floor of its own step: the part of every list step that its
    // text floor leaves out.
    Register("Floor/ClickHandOver", StepIterations, [&click = *subjects.floors.click](benchmark::State& state) {
        TimeAction(state, [&click] { click.Prepare(); }, [&click] { click.Click(); });
    });

    for (const auto step : WalkThrough::AllSteps) {
        Register(std::string("Step/") + StepName(step), StepIterations, [&walk, step](benchmark::State& state) {
            TimeAction(state, [&walk, step] { walk.PerformUpTo(step); },
                       [&walk, step] { walk.Perform(step); });
        });
        if (const auto floor = subjects.floors.withKeyD.find(step); floor != subjects.floors.withKeyD.end())
            RegisterFloor(StepName(step), *floor->second);
    }
    Register("Step/Decrypt400_D9999", StepIterations, [&heaviestWalk](benchmark::State& state) {
        constexpr auto decrypt = WalkThrough::Step::Decrypt;
        TimeAction(state, [&heaviestWalk] { heaviestWalk.PerformUpTo(decrypt); },
                   [&heaviestWalk] { heaviestWalk.Perform(decrypt); });
    });
    RegisterFloor("Decrypt400_D9999", *subjects.floors.decryptWithFieldD);

    Register("Typing/OneCharacterAt399", StepIterations, [&walk, &memo](benchmark::State& state) {
        const QString almostFull = QString::fromLatin1(TextOfLength(MaxBlocks - 1));
        TimeAction(state,
                   [&] {
                       walk.PerformUpTo(WalkThrough::Step::EnterText);
                       walk.Paste(*WidgetOf(&memo), almostFull);
                   },
                   [&] { walk.Type(*WidgetOf(&memo), QStringLiteral("x")); });
    });

    Register("Typing/WholeText400", WholeTextIterations, [&walk, &memo](benchmark::State& state) {
        const QString full = QString::fromLatin1(TextOfLength(MaxBlocks));
        TimeAction(state, [&walk] { walk.PerformUpTo(WalkThrough::Step::EnterText); },
                   [&] { walk.Type(*WidgetOf(&memo), full); });
    });

    Register("WalkThrough/Whole", StepIterations, [&walk](benchmark::State& state) {
        TimeAction(state, [] {}, [&walk] { walk.PerformAll(); });
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // Measured on the offscreen platform unless another is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TApplication application(MakeQtApplicationFace(argc, argv));
    application.Initialize();
    ScriptedRandomSource random(LargestKeyDraws);
    DemoState demo;
    application.SetFailureDisplay(
        [](const std::string& /*title*/, const std::string& text) { LastFailure() = QString::fromStdString(text); });
    auto& form = application.CreateForm<TForm1>(random, demo);
    WidgetOf(&form)->show();
    WidgetOf(&form)->activateWindow();
    if (!QTest::qWaitForWindowActive(WidgetOf(&form)))
        return 1;

    const std::string text = TextOfLength(MaxBlocks);
    WalkThrough withKeyD(form, text, QString::fromStdString(LargestKeyD));
    WalkThrough withFieldD(form, text, QString::fromStdString(LargestFieldD));
    // The figures count only if the walk-through does what a user expects:
    // the receiver reads the text that was sent.
    withKeyD.PerformAll();
    if (LastFailure() || form.mem_Klartext2->Text() != text) {
        std::cerr << "window_benchmarks: the walk-through does not return the text sent\n";
        return 1;
    }

    Floors floors = BuildFloors(form, withKeyD, withFieldD);
    const Subjects subjects{form, random, withKeyD, withFieldD, floors};
    RegisterBenchmarks(subjects);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
