// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_keys.h"
#include "faces/win32/edit_menu.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/win32_clipboard.h"
#include "faces/win32/win32_view.h"

#include <windowsx.h>

#include <string>
#include <utility>

// An edit control as the view of a text field: the memo, an edit box or
// the masked edit. It hands the field the characters that reach it outside
// a key's press (an input method's), the clipboard's messages, its context
// menu and the cursor and selection the mouse or a key the field left
// makes, and shows the field's content, cursor and selection; the edit
// control changes no text of its own. Field is the control, View its kind.
template <class View, class Field>
class Win32TextField : public Win32View<View> {
public:
    void ShowState() override
    {
        const bool before = std::exchange(showing_, true);
        if (const std::wstring content = Shown(); content != WindowText())
            SetWindowTextW(this->Window(), content.c_str());
        const auto& state = field_.State();
        // The edit control puts its caret at the second position.
        SendMessageW(this->Window(), EM_SETSEL, static_cast<WPARAM>(EditPosition(state.Anchor())),
                     static_cast<LPARAM>(EditPosition(state.Cursor())));
        SendMessageW(this->Window(), EM_SCROLLCARET, 0, 0);
        showing_ = before;
    }

protected:
    Win32TextField(Field& field, HWND window)
        : Win32View<View>(field, window)
        , field_(field)
    {
    }

    // The field's content as the edit control shows it, Windows-1252.
    [[nodiscard]] virtual std::string ShownContent() const = 0;
    // The edit control's position of one as the field counts it, and back.
    [[nodiscard]] virtual int EditPosition(int fieldPosition) const { return fieldPosition; }
    [[nodiscard]] virtual int FieldPosition(int editPosition) const { return editPosition; }

    // A field that takes input shows its text on the window background.
    HBRUSH PaintColours(HDC dc) const override
    {
        HBRUSH const faceBrush = Win32View<View>::PaintColours(dc);
        if (IsWindowEnabled(this->Window()) == FALSE)
            return faceBrush;
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }

    std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_CHAR:
            // Characters that come without a key's press, as an input method's; the
            // routing keeps a key's own from the field, as the window typed or refused them.
            if (wParam >= L' ')
                Perform(EditAction::Type, Utf8FromWide(std::wstring(1, static_cast<wchar_t>(wParam))));
            return 0;
        case WM_PASTE:
            PerformWithClipboard(EditAction::Paste);
            return 0;
        case WM_CUT:
            PerformWithClipboard(EditAction::Cut);
            return 0;
        case WM_COPY:
            PerformWithClipboard(EditAction::Copy);
            return 0;
        case WM_CLEAR:
            PerformWithClipboard(EditAction::Delete);
            return 0;
        case WM_UNDO:
        case EM_UNDO:
            PerformWithClipboard(EditAction::Undo);
            return TRUE;
        case WM_SETTEXT:
            // Only the field's own text is shown.
            if (!showing_)
                return FALSE;
            break;
        case WM_CONTEXTMENU:
            PopUpEditMenu(window, field_, field_.State().HasSelection(), field_.State().CanUndo(),
                          {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
        case WM_KEYDOWN: {
            // The edit control moves the cursor or selects; the field takes that over.
            const std::optional<LRESULT> before = Win32View<View>::Handle(window, message, wParam, lParam);
            const LRESULT result = before ? *before : NativeWindow::Default(window, message, wParam, lParam);
            FollowEditControl();
            return result;
        }
        default:
            break;
        }
        return Win32View<View>::Handle(window, message, wParam, lParam);
    }

    Field& field_;

private:
    [[nodiscard]] std::wstring Shown() const { return WideFromCp1252(ShownContent()); }

    [[nodiscard]] std::wstring WindowText() const
    {
        const int length = GetWindowTextLengthW(this->Window());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(this->Window(), text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    void Perform(EditAction action, std::string text)
    {
        EditCommand command;
        command.action = action;
        command.text = std::move(text);
        static_cast<void>(field_.Perform(command));
    }

    void PerformWithClipboard(EditAction action)
    {
        EditCommand command;
        command.action = action;
        Win32Clipboard clipboard;
        static_cast<void>(::PerformWithClipboard(field_, command, clipboard));
    }

    // Whether the edit control's caret stands at that position.
    [[nodiscard]] bool CaretAt(DWORD position) const
    {
        POINT caret{};
        GetCaretPos(&caret);
        const auto place = static_cast<DWORD>(SendMessageW(this->Window(), EM_POSFROMCHAR, position, 0));
        return static_cast<short>(LOWORD(place)) == caret.x && static_cast<short>(HIWORD(place)) == caret.y;
    }

    // Takes over what the edit control did: a change of its text is undone
    // at once, a cursor or selection it moved goes to the field.
    void FollowEditControl()
    {
        if (showing_)
            return;
        if (WindowText() != Shown()) {
            ShowState();
            return;
        }
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(this->Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The edit control tells the selection in order; its caret is at one end.
        const bool caretAtStart = start != end && CaretAt(start);
        const int anchor = FieldPosition(static_cast<int>(caretAtStart ? end : start));
        const int cursor = FieldPosition(static_cast<int>(caretAtStart ? start : end));
        const auto& state = field_.State();
        if (anchor != state.Anchor() || cursor != state.Cursor())
            static_cast<void>(field_.Perform(SelectCommand(anchor, cursor)));
    }

    bool showing_ = false;
};
