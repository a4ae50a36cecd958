// SPDX-License-Identifier: GPL-3.0-or-later
// Times the start-up of Windows programs side by side: the wall time from
// CreateProcess to the program's first shown window, once the program waits
// for input. Each program is started once unmeasured, then RUNS times, the
// programs taking turns and the order turned round each round; each start is
// ended by closing its window, and must end with 0. Prints each program's
// median and 10th to 90th percentile in ms, and each program's ratio to the
// first, taken within each round.
// Usage: start_time RUNS YARDSTICK PROGRAM...

#include "clock.h"
#include "spread.h"
#include "started_program.h"

#include "faces/win32/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr DWORD WindowWait = 60'000;

// One start up to the shown window, in ms; the program is closed afterwards.
double TimedStart(const std::wstring& path)
{
    const double start = MillisecondsNow();
    StartedProgram program(path, L"");
    HWND const window = program.WaitForMainWindow(WindowWait);
    const double shown = MillisecondsNow();
    if (window == nullptr) {
        if (!program.Ended())
            program.Kill();
        throw std::runtime_error(Utf8FromWide(path) + " showed no window");
    }
    if (const DWORD code = program.Close(window); code != 0)
        throw std::runtime_error(Utf8FromWide(path) + " ended with " + std::to_string(code));
    return shown - start;
}

// The file's name without its folder.
std::string NameOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return Utf8FromWide(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runs = argc >= 4 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 0;
    if (runs < 1) {
        std::fprintf(stderr, "usage: start_time RUNS YARDSTICK PROGRAM...\n");
        return 2;
    }
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(programs.size());
    try {
        for (const std::wstring& program : programs)
            static_cast<void>(TimedStart(program));
        for (int round = 0; round < runs; ++round) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                const std::size_t index = round % 2 == 0 ? turn : programs.size() - 1 - turn;
                times[index].push_back(TimedStart(programs[index]));
            }
        }
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "start_time: %s\n", failure.what());
        return 1;
    }

    std::printf("start-up, %d runs each: ms from CreateProcess to the shown window waiting for input,\n"
                "median (10th%s90th percentile); ratio to %s, taken in each round\n",
                runs, "\u2013", NameOf(programs.front()).c_str());
    for (std::size_t index = 0; index < programs.size(); ++index) {
        std::printf("  %-28s %s ms", NameOf(programs[index]).c_str(), Described(SpreadOf(times[index]), 1).c_str());
        if (index > 0) {
            std::vector<double> ratios;
            for (std::size_t round = 0; round < times[index].size(); ++round)
                ratios.push_back(times[index][round] / times.front()[round]);
            std::printf(", ratio %s", Described(SpreadOf(ratios), 2).c_str());
        }
        std::printf("\n");
    }
    return 0;
}
