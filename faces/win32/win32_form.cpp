// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_form.h"

#include "controls/tform.h"
#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/window_class.h"

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD FormExtendedStyle = WS_EX_CONTROLPARENT;

HWND MakeFormWindow()
{
    HWND const window = CreateWindowExW(FormExtendedStyle, ContainerClass(), L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The controls are built at the scale of the screen the window opens on.
    ScreenScale::Set(GetDpiForWindow(window), nullptr);
    return window;
}

TWindowState WindowStateOf(WPARAM sizeKind)
{
    switch (sizeKind) {
    case SIZE_MINIMIZED:
        return TWindowState::wsMinimized;
    case SIZE_MAXIMIZED:
        return TWindowState::wsMaximized;
    default:
        return TWindowState::wsNormal;
    }
}

} // namespace

Win32Form::Win32Form(TForm& form)
    : Win32View(form, MakeFormWindow())
    , form_(form)
{
}

void Win32Form::ShowCaption(const std::string& caption)
{
    SetWindowTextW(Window(), WideFromCp1252(caption).c_str());
}

void Win32Form::SetFont(const FontSpec& font)
{
    // The window font sets the scale of everything in the window.
    ScreenScale::Set(ScreenScale::Dpi(), &font);
    Win32View::SetFont(font);
    Rescale();
}

void Win32Form::SetClientSize(int width, int height)
{
    RECT frame{0, 0, ScreenScale::Scaled(width), ScreenScale::Scaled(height)};
    AdjustWindowRectExForDpi(&frame, FormStyle, FALSE, FormExtendedStyle, ScreenScale::Dpi());
    SetWindowPos(Window(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Box Win32Form::Bounds() const
{
    RECT client{};
    GetClientRect(Window(), &client);
    return {0, 0, ScreenScale::Unscaled(client.right), ScreenScale::Unscaled(client.bottom)};
}

std::optional<LRESULT> Win32Form::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        form_.ClientAreaChanged(WindowStateOf(wParam), ScreenScale::Unscaled(LOWORD(lParam)),
                                ScreenScale::Unscaled(HIWORD(lParam)));
        return 0;
    case WM_SETFOCUS:
        // Windows gives the focus to the window itself as it comes to the
        // front or is shown again; the core hands it on.
        if (!DirectedFocusCause()) {
            form_.WindowActivated();
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        ScreenScale::Set(HIWORD(wParam), ShownFont());
        Rescale();
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        // The program ends with its window.
        PostQuitMessage(0);
        break;
    default:
        break;
    }
    return Win32View::Handle(window, message, wParam, lParam);
}
