// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/failure_box_watch.h"

#include "faces/win32/wide_text.h"

#include <stdexcept>
#include <utility>

namespace {

// The message box's parts, by the numbers Windows gives them.
constexpr int TextId = 0xFFFF;
constexpr int IconId = 0x440;

// The boxes of the watch that lives now; nullptr while none does.
std::vector<FailureBoxWatch::Box>* shownBoxes = nullptr;

std::string TextOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return Utf8FromWide(text);
}

// Whether the box has a button besides OK.
bool HasOtherButton(HWND box)
{
    for (const int id : {IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDTRYAGAIN, IDCONTINUE}) {
        if (GetDlgItem(box, id) != nullptr)
            return true;
    }
    return false;
}

} // namespace

FailureBoxWatch::FailureBoxWatch()
    : hook_(SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId()))
{
    if (hook_ == nullptr || shownBoxes != nullptr)
        throw std::runtime_error("the message boxes cannot be watched");
    shownBoxes = &shown_;
}

FailureBoxWatch::~FailureBoxWatch()
{
    UnhookWindowsHookEx(hook_);
    shownBoxes = nullptr;
}

std::vector<FailureBoxWatch::Box> FailureBoxWatch::Take()
{
    return std::exchange(shown_, {});
}

LRESULT CALLBACK FailureBoxWatch::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && shownBoxes != nullptr) {
        auto* const box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (std::wstring(className) == L"#32770") {
            shownBoxes->push_back({TextOf(box), TextOf(GetDlgItem(box, TextId)), GetDlgItem(box, IconId) != nullptr,
                                   GetDlgItem(box, IDOK) != nullptr && !HasOtherButton(box)});
            // Closed as a user closes it, once its loop runs.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
