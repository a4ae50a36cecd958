// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/win32_window_driver.h"

#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/win32/native_window.h"
#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/win32_application.h"
#include "faces/win32/win32_pagecontrol.h"
#include "ui/tform1.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

INPUT KeyInput(WORD virtualKey, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A character that no key of the layout types, as an input method sends it.
INPUT UnicodeInput(wchar_t character, bool release)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (release ? KEYEVENTF_KEYUP : 0);
    return input;
}

// The pointer at that point of the screen, with a button's change there or
// none. Each part of a click says where it is: the window system may still
// move the pointer after an earlier move, and a press without a place is one
// where the pointer is then.
INPUT MouseInput(POINT atScreen, DWORD button = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    // Absolute places run from 0 to 65535 over the screen.
    input.mi.dx = MulDiv(atScreen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(atScreen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    return input;
}

// The modifiers held down around a key, and let go after it in reverse.
void AddStroke(std::vector<INPUT>& inputs, const std::vector<WORD>& modifiers, INPUT down, INPUT up)
{
    std::transform(modifiers.begin(), modifiers.end(), std::back_inserter(inputs),
                   [](WORD modifier) { return KeyInput(modifier, false); });
    inputs.push_back(down);
    inputs.push_back(up);
    std::transform(modifiers.rbegin(), modifiers.rend(), std::back_inserter(inputs),
                   [](WORD modifier) { return KeyInput(modifier, true); });
}

// A named key, or a letter or a digit by its key code, which for a letter is the upper case one.
WORD KeyNamed(const std::string& name)
{
    static const std::map<std::string, WORD> keys{
        {"Tab", VK_TAB},     {"Backspace", VK_BACK}, {"Delete", VK_DELETE}, {"Left", VK_LEFT},
        {"Right", VK_RIGHT}, {"Home", VK_HOME},      {"End", VK_END},       {"Esc", VK_ESCAPE},
        {"Enter", VK_RETURN}, {"Space", VK_SPACE},   {"Insert", VK_INSERT}};
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name.front())))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name.front())));
    return keys.at(name);
}

const std::map<std::string, WORD> ModifierKeys{{"Ctrl", VK_CONTROL}, {"Shift", VK_SHIFT}, {"Alt", VK_MENU}};

// Puts UTF-8 text on the system clipboard, as another program copies it.
void PutOnClipboard(const std::string& text)
{
    const std::wstring wide = WideFromUtf8(text);
    if (OpenClipboard(nullptr) == FALSE)
        throw ActionUnavailable("the clipboard is held by another program");
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL const data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), wide.c_str(), bytes);
    GlobalUnlock(data);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// The key whose release ends the input sent, which the window never sees.
constexpr WORD InputEndKey = VK_F24;
// The longest the system may take to hand the input on, on a busy machine.
constexpr ULONGLONG InputWait = 30'000;

[[nodiscard]] bool IsInputEnd(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_KEYUP) && message.wParam == InputEndKey;
}

// A window as a failure names it: its class and caption.
std::string WindowDescription(HWND window)
{
    if (window == nullptr)
        return "no window";
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    wchar_t caption[128] = {};
    GetWindowTextW(window, caption, 128);
    return "a window of class " + Utf8FromWide(className) + " captioned \"" + Utf8FromWide(caption) + "\"";
}

POINT CentreOf(HWND window, RECT area)
{
    POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ClientToScreen(window, &centre);
    return centre;
}

} // namespace

Win32WindowDriver::Win32WindowDriver()
    : application_(MakeWin32ApplicationFace(argc_, argv_))
    , form_(application_.CreateForm<TForm1>(random_, demo_))
{
    random_.Script(ScenarioKeyDraws);
    ShowMainWindow(form_);
    SetForegroundWindow(FormWindow());
    Settle();
    if (GetForegroundWindow() != FormWindow())
        throw ActionUnavailable("the program's window did not come to the front");
}

HWND Win32WindowDriver::FormWindow() const
{
    return NativeWindow::Of(form_).Window();
}

void Win32WindowDriver::Settle()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE)
        Route(message);
}

void Win32WindowDriver::Route(MSG& message)
{
    if (message.message == WM_QUIT)
        throw ActionUnavailable("the program's window was closed");
    router_(message);
}

void Win32WindowDriver::AwaitInputEnd()
{
    const ULONGLONG deadline = GetTickCount64() + InputWait;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (!IsInputEnd(message))
                Route(message);
            else if (message.message == WM_KEYUP)
                return;
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline
            || MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT)
                   == WAIT_TIMEOUT)
            throw ActionUnavailable("the input sent did not reach the program's window within "
                                    + std::to_string(InputWait / 1000) + " s");
    }
}

void Win32WindowDriver::RouteThrough(Router router)
{
    router_ = std::move(router);
}

void Win32WindowDriver::Send(std::vector<INPUT> inputs)
{
    // The system hands the input to the window in front; elsewhere it would be lost unseen.
    if (HWND const front = GetForegroundWindow(); front != FormWindow())
        throw ActionUnavailable("the program's window is not in front, but " + WindowDescription(front));
    // The system queues the input on its own time; a key no one uses, sent last, tells when all of it is there.
    inputs.push_back(KeyInput(InputEndKey, false));
    inputs.push_back(KeyInput(InputEndKey, true));
    const auto sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    if (sent != inputs.size())
        throw ActionUnavailable("the system took " + std::to_string(sent) + " of " + std::to_string(inputs.size())
                                + " inputs");
    AwaitInputEnd();
    Settle();
}

void Win32WindowDriver::ClickAt(POINT atScreen)
{
    Send({MouseInput(atScreen), MouseInput(atScreen, MOUSEEVENTF_LEFTDOWN), MouseInput(atScreen, MOUSEEVENTF_LEFTUP)});
}

void Win32WindowDriver::Click(const std::string& name)
{
    const TControl& control = Named(name);
    if (const auto* const page = dynamic_cast<const TTabSheet*>(&control)) {
        const TPageControl& pages = *page->PageControl();
        const auto& pagesView = dynamic_cast<const Win32PageControl&>(NativeWindow::Of(pages));
        for (int index = 0; index < pages.PageCount(); ++index) {
            if (pages.Page(index) == page) {
                ClickAt(CentreOf(pagesView.FocusWindow(), pagesView.TabRect(index)));
                return;
            }
        }
        throw std::logic_error("a page outside its page control");
    }
    HWND const window = NativeWindow::Of(control).Window();
    RECT area{};
    GetClientRect(window, &area);
    ClickAt(CentreOf(window, area));
}

void Win32WindowDriver::MiddleClick(const std::string& /*name*/, const std::string& /*selection*/)
{
    throw ActionImpossibleHere("Windows has no selection to paste with the middle button");
}

void Win32WindowDriver::Type(const std::string& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : WideFromUtf8(text)) {
        if (character == L'\n') {
            AddStroke(inputs, {}, KeyInput(VK_RETURN, false), KeyInput(VK_RETURN, true));
            continue;
        }
        // A key of the layout where one types the character, else the character itself.
        const SHORT key = character < 0x80 ? VkKeyScanW(character) : -1;
        if (key == -1) {
            AddStroke(inputs, {}, UnicodeInput(character, false), UnicodeInput(character, true));
            continue;
        }
        std::vector<WORD> modifiers;
        if ((HIBYTE(key) & 1) != 0)
            modifiers.push_back(VK_SHIFT);
        const auto virtualKey = static_cast<WORD>(LOBYTE(key));
        AddStroke(inputs, modifiers, KeyInput(virtualKey, false), KeyInput(virtualKey, true));
    }
    Send(std::move(inputs));
}

void Win32WindowDriver::Paste(const std::string& text)
{
    PutOnClipboard(text);
    Key("Ctrl+V");
}

void Win32WindowDriver::Key(const std::string& combination)
{
    std::vector<WORD> modifiers;
    std::string rest = combination;
    for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus > 0; plus = rest.find('+')) {
        modifiers.push_back(ModifierKeys.at(rest.substr(0, plus)));
        rest.erase(0, plus + 1);
    }
    const WORD key = KeyNamed(rest);
    std::vector<INPUT> inputs;
    AddStroke(inputs, modifiers, KeyInput(key, false), KeyInput(key, true));
    Send(std::move(inputs));
}

void Win32WindowDriver::SwitchWindow()
{
    HWND const other = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    Settle();
    const bool otherInFront = GetForegroundWindow() == other;
    SetForegroundWindow(FormWindow());
    Settle();
    DestroyWindow(other);
    Settle();
    if (!otherInFront)
        throw ActionUnavailable("the other window did not come to the front");
    if (GetForegroundWindow() != FormWindow())
        throw ActionUnavailable("the program's window did not come to the front again");
}

void Win32WindowDriver::Command(WPARAM command)
{
    PostMessageW(FormWindow(), WM_SYSCOMMAND, command, 0);
    Settle();
}

void Win32WindowDriver::Maximise()
{
    Command(SC_MAXIMIZE);
}

void Win32WindowDriver::Minimise()
{
    Command(SC_MINIMIZE);
}

void Win32WindowDriver::Restore()
{
    Command(SC_RESTORE);
}

void Win32WindowDriver::DragEdges(int width, int height)
{
    // The border takes no drag; the window system may still resize the window.
    RECT frame{0, 0, ScreenScale::Scaled(width), ScreenScale::Scaled(height)};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(FormWindow(), GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(FormWindow(), GWL_EXSTYLE)), ScreenScale::Dpi());
    SetWindowPos(FormWindow(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

std::string Win32WindowDriver::FocusName()
{
    const NativeWindow* const focused = NativeWindow::Of(GetFocus());
    return focused == nullptr || &focused->Control() == &form_ ? "window" : focused->Control().Name();
}

Box Win32WindowDriver::ClientArea()
{
    RECT client{};
    GetClientRect(FormWindow(), &client);
    return {0, 0, ScreenScale::Unscaled(client.right), ScreenScale::Unscaled(client.bottom)};
}

std::vector<std::string> Win32WindowDriver::TakeFailures()
{
    const std::vector<FailureBoxWatch::Box> boxes = TakeFailureBoxes();
    std::vector<std::string> texts;
    std::transform(boxes.begin(), boxes.end(), std::back_inserter(texts),
                   [](const FailureBoxWatch::Box& box) { return box.text; });
    return texts;
}

std::vector<FailureBoxWatch::Box> Win32WindowDriver::TakeFailureBoxes()
{
    return failureBoxes_.Take();
}
