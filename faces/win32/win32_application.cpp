// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_application.h"

#include "base/random_source.h"
#include "controls/tform.h"
#include "controls/window_placement.h"
#include "faces/win32/failure_box.h"
#include "faces/win32/input_routing.h"
#include "faces/win32/native_window.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/win32_control_face.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

namespace {

// Places the window's frame centred in the work area of its screen.
void PlaceCentred(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in before the call.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const Point place = CentredInArea({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                                      {work.left, work.top, work.right - work.left, work.bottom - work.top});
    // SWP_NOSIZE makes Windows ignore the two zeros, so only the position changes.
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class Win32ApplicationFace final : public ApplicationFace {
public:
    Win32ApplicationFace()
    {
        // The names given to assistive technology live in COM's objects.
        comInitialised_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        // The window classes must be registered before the first control of their kind is made.
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
    }

    ~Win32ApplicationFace() override
    {
        // Only a successful CoInitializeEx may be balanced by CoUninitialize.
        if (comInitialised_)
            CoUninitialize();
    }

    // A copy would end COM a second time for one start.
    Win32ApplicationFace(const Win32ApplicationFace&) = delete;
    Win32ApplicationFace& operator=(const Win32ApplicationFace&) = delete;

    [[nodiscard]] std::string ProgramPath() const override
    {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            // A path that does not fit is cut off and the returned length equals the buffer's
            // size, so only a smaller length means the whole path arrived. The buffer grows from
            // 260 to 520, 1040 and so on until it does. A failing call returns 0 and gives an
            // empty path.
            const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length < path.size()) {
                path.resize(length);
                return Utf8FromWide(path);
            }
            path.resize(path.size() * 2);
        }
    }

    [[nodiscard]] RandomSource& Random() override { return random_; }

    void ShowFailure(const std::string& title, const std::string& text) override { ShowFailureBox(title, text); }

    void EndInterruptedInput() override
    {
        // A failure ends a press: the box must not leave the button held down.
        ReleaseCapture();
    }

    [[nodiscard]] std::optional<int> Run(TForm& mainWindow) override
    {
        ShowMainWindow(mainWindow);
        MSG message{};
        // GetMessageW returns 0 for WM_QUIT and -1 on an error, and either ends the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            RouteMessage(message);
        // WM_QUIT carries the exit code given to PostQuitMessage in wParam.
        return static_cast<int>(message.wParam);
    }

private:
    bool comInitialised_ = false;
    Win32ControlFace controls_;
    ClockRandomSource random_;
};

} // namespace

void ShowMainWindow(const TForm& mainWindow)
{
    // The form's view must exist by now, as its window is taken from it.
    HWND const window = NativeWindow::Of(mainWindow).Window();
    // Centred while still hidden, so the window does not jump after it appears.
    PlaceCentred(window);
    ShowWindow(window, SW_SHOWDEFAULT);
    // Paints the window at once instead of waiting for the message loop to reach its paint
    // message.
    UpdateWindow(window);
}

std::unique_ptr<ApplicationFace> MakeWin32ApplicationFace(int& /*argc*/, char** /*argv*/)
{
    return std::make_unique<Win32ApplicationFace>();
}
