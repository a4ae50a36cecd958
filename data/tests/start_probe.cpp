// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program from its Start-menu shortcut as the user does and reports
// what it saw, a line a fact: "target: <path>", then "window: <caption>" and,
// once the window was asked to close, "exit code: <n>"; or, for a program
// that shows no window, "ended without a window, exit code: <n>".
// Usage: start_probe SHORTCUT

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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

DWORD ExitCodeOf(HANDLE process)
{
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    return code;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        Fail(L"usage: start_probe SHORTCUT");
    const Shortcut shortcut = ReadShortcut(argv[1]);
    Print(L"target: " + shortcut.target);

    std::wstring commandLine = L"\"" + shortcut.target + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(shortcut.target.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        shortcut.workingDirectory.empty() ? nullptr : shortcut.workingDirectory.c_str(),
                        &startup, &started))
        Fail(L"the program does not start");
    CloseHandle(started.hThread);

    // Idle once its window is up and it waits for the user; a program that
    // ends first is never idle.
    WaitForInputIdle(started.hProcess, INFINITE);
    if (WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0) {
        Print(L"ended without a window, exit code: " + std::to_wstring(ExitCodeOf(started.hProcess)));
        return 0;
    }
    const HWND window = MainWindowOf(started.dwProcessId);
    if (!window) {
        Print(L"running without a window");
        TerminateProcess(started.hProcess, 1);
        return 1;
    }
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    Print(std::wstring(L"window: ") + caption);
    PostMessageW(window, WM_CLOSE, 0, 0);
    Print(L"exit code: " + std::to_wstring(ExitCodeOf(started.hProcess)));
    CloseHandle(started.hProcess);
    return 0;
}
