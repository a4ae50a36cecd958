// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program from its Start-menu shortcut as the user does and reports
// what it saw, a line a fact: "target: <path>", then "window: <caption>" and,
// once the window was asked to close, "exit code: <n>"; or, for a program
// that shows no window, "ended without a window, exit code: <n>".
// Usage: start_probe SHORTCUT

#include "started_program.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Long enough for a slow first start.
constexpr DWORD WindowWait = 60'000;

void Print(const std::wstring& line)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, text.data(), size, nullptr, nullptr);
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::wstring& what)
{
    Print(L"start_probe: " + what + L" (error " + std::to_wstring(GetLastError()) + L")");
    std::exit(2);
}

struct Shortcut {
    std::wstring target;
    std::wstring workingDirectory;
};

Shortcut ReadShortcut(const wchar_t* path)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        Fail(L"COM does not start");
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        Fail(L"no shell link object");
    IPersistFile* file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))
        || FAILED(file->Load(path, STGM_READ)))
        Fail(std::wstring(L"cannot read the shortcut ") + path);
    wchar_t target[MAX_PATH] = {};
    wchar_t directory[MAX_PATH] = {};
    if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK
        || FAILED(link->GetWorkingDirectory(directory, MAX_PATH)))
        Fail(L"the shortcut names no program");
    file->Release();
    link->Release();
    CoUninitialize();
    return {target, directory};
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        Fail(L"usage: start_probe SHORTCUT");
    const Shortcut shortcut = ReadShortcut(argv[1]);
    Print(L"target: " + shortcut.target);

    try {
        StartedProgram program(shortcut.target, shortcut.workingDirectory);
        const HWND window = program.WaitForMainWindow(WindowWait);
        if (program.Ended()) {
            Print(L"ended without a window, exit code: " + std::to_wstring(program.ExitCode()));
            return 0;
        }
        if (!window) {
            Print(L"running without a window");
            program.Kill();
            return 1;
        }
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        Print(std::wstring(L"window: ") + caption);
        Print(L"exit code: " + std::to_wstring(program.Close(window)));
    } catch (const std::runtime_error& failure) {
        const std::string what = failure.what();
        Print(L"start_probe: " + std::wstring(what.begin(), what.end()));
        return 2;
    }
    return 0;
}
