// SPDX-License-Identifier: GPL-3.0-or-later
#include "started_program.h"

#include <stdexcept>

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// The process's visible top-level window that no other window owns.
HWND MainWindowOf(DWORD processId)
{
    WindowSearch search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& wanted = *reinterpret_cast<WindowSearch*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != wanted.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
                return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

StartedProgram::StartedProgram(const std::wstring& path, const std::wstring& workingDirectory)
{
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process_))
        throw std::runtime_error("the program does not start (error " + std::to_string(GetLastError()) + ")");
    CloseHandle(process_.hThread);
}

StartedProgram::~StartedProgram()
{
    CloseHandle(process_.hProcess);
}

HWND StartedProgram::WaitForMainWindow(DWORD milliseconds)
{
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    // Idle once it waits for the user; a program that ends first is never idle.
    WaitForInputIdle(process_.hProcess, milliseconds);
    // A program may wait for input before it shows its window.
    for (;;) {
        if (Ended())
            return nullptr;
        if (HWND const window = MainWindowOf(process_.dwProcessId))
            return window;
        if (GetTickCount64() >= deadline)
            return nullptr;
        Sleep(1);
    }
}

bool StartedProgram::Ended() const
{
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

DWORD StartedProgram::ExitCode() const
{
    WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

DWORD StartedProgram::Close(HWND window) const
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    return ExitCode();
}

void StartedProgram::Kill() const
{
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, INFINITE);
}
