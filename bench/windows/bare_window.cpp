// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the Windows program's start-up: a bare window with the
// program's frame and client size (701 x 589) and one static label, shown
// and painted, then waiting for input until it is closed.

#include <windows.h>

namespace {

constexpr wchar_t ClassName[] = L"BareWindow";
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr int ClientWidth = 701;
constexpr int ClientHeight = 589;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, FrameStyle, FALSE, 0);
    HWND const window = CreateWindowExW(0, ClassName, L"Fenster", FrameStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                        instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"Beschriftung", WS_CHILD | WS_VISIBLE, 8, 8, 200, 20, window, nullptr, instance,
                    nullptr);
    // Shown as the program shows its window.
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
