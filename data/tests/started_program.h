// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// A program started as the user starts it: its process, its main window once
// it waits for input, closed as the user closes it.
class StartedProgram {
public:
    // Starts the program in that folder, or in this one when it is empty;
    // throws std::runtime_error when the program does not start.
    StartedProgram(const std::wstring& path, const std::wstring& workingDirectory);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Waits until the program is idle, waiting for the user, and shows its
    // main window; nullptr when it ended first or shows none within the time.
    [[nodiscard]] HWND WaitForMainWindow(DWORD milliseconds);
    [[nodiscard]] bool Ended() const;
    // Waits for the end of the program.
    [[nodiscard]] DWORD ExitCode() const;
    // Asks the window to close, as its close button does, and waits for the end.
    [[nodiscard]] DWORD Close(HWND window) const;
    void Kill() const;

private:
    PROCESS_INFORMATION process_{};
};
