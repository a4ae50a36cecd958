// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/input_routing.h"

#include "controls/tform.h"
#include "faces/win32/key_translation.h"
#include "faces/win32/native_window.h"

#include <string>
#include <vector>

namespace {

[[nodiscard]] bool IsCharacterMessage(UINT message)
{
    return message == WM_CHAR || message == WM_DEADCHAR || message == WM_SYSCHAR || message == WM_SYSDEADCHAR;
}

// The character messages that translating the key's press put at the front
// of the queue, taken from it.
std::vector<MSG> TakeCharacterMessages(const MSG& keyPress)
{
    TranslateMessage(&keyPress);
    std::vector<MSG> characters;
    MSG next;
    while (PeekMessageW(&next, keyPress.hwnd, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) != FALSE
           && IsCharacterMessage(next.message)) {
        PeekMessageW(&next, keyPress.hwnd, next.message, next.message, PM_REMOVE);
        characters.push_back(next);
    }
    return characters;
}

void RouteKeyPress(MSG& keyPress, TForm& form)
{
    const std::vector<MSG> characters = TakeCharacterMessages(keyPress);
    std::wstring text;
    for (const MSG& character : characters) {
        if (character.message == WM_CHAR || character.message == WM_SYSCHAR)
            text.push_back(static_cast<wchar_t>(character.wParam));
    }
    if (form.KeyDown(KeyStrokeOf(keyPress.wParam, text)))
        return;
    DispatchMessageW(&keyPress);
    // The system's keys (Alt with a character) go on to the window system.
    for (MSG character : characters) {
        if (character.message == WM_SYSCHAR || character.message == WM_SYSDEADCHAR)
            DispatchMessageW(&character);
    }
}

// The control under a point of the screen, in that window; nullptr for none.
TControl* ControlAt(POINT atScreen, const TForm& form)
{
    const NativeWindow* const view = NativeWindow::Of(WindowFromPoint(atScreen));
    return view != nullptr && &view->Control().Window() == &form ? &view->Control() : nullptr;
}

} // namespace

void RouteMessage(MSG& message)
{
    const NativeWindow* const view = NativeWindow::Of(message.hwnd);
    TForm* const form = view != nullptr ? view->Control().Form() : nullptr;
    if (form == nullptr) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        return;
    }
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        RouteKeyPress(message, *form);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (form->Press(&view->Control()) == PressOutcome::Refused)
            return;
        break;
    case WM_LBUTTONUP: {
        // A release goes to the window that took the press, wherever the pointer is.
        TControl* const released = ControlAt(message.pt, *form);
        DispatchMessageW(&message);
        // After the button has shown the press ended, so that the step a click runs finds it up.
        form->Release(released);
        return;
    }
    default:
        break;
    }
    DispatchMessageW(&message);
}
