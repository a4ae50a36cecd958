// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/window_class.h"

#include "faces/win32/look_brushes.h"

const wchar_t* ContainerClass()
{
    static const wchar_t* const name = [] {
        constexpr const wchar_t* className = L"RsaChiffrierverfahrenWindow";
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = ButtonFaceBrush();
        windowClass.lpszClassName = className;
        RegisterClassExW(&windowClass);
        return className;
    }();
    return name;
}

HWND MakeChildWindow(const wchar_t* className, DWORD style, HWND parent, DWORD extendedStyle)
{
    HWND const window = CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | style,
                                        0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Windows puts a new child beneath its siblings; a control built later lies above those built before.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}
