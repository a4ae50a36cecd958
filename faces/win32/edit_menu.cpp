// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/edit_menu.h"

#include "controls/edit_keys.h"
#include "controls/tcontrol.h"
#include "faces/win32/win32_clipboard.h"

#include <array>

namespace {

struct MenuEntry {
    const wchar_t* caption;
    EditAction action;
};

// The menu's entries as Windows' German edit controls name them; a null caption is a separator.
constexpr std::array Entries{
    MenuEntry{L"&Rückgängig", EditAction::Undo},   MenuEntry{nullptr, EditAction::Undo},
    MenuEntry{L"&Ausschneiden", EditAction::Cut},  MenuEntry{L"&Kopieren", EditAction::Copy},
    MenuEntry{L"E&infügen", EditAction::Paste},    MenuEntry{L"&Löschen", EditAction::Delete},
    MenuEntry{nullptr, EditAction::Undo},          MenuEntry{L"&Alles markieren", EditAction::SelectAll}};

bool EntryEnabled(EditAction action, bool hasSelection, bool canUndo)
{
    switch (action) {
    case EditAction::Undo:
        return canUndo;
    case EditAction::Cut:
    case EditAction::Copy:
    case EditAction::Delete:
        return hasSelection;
    case EditAction::Paste:
        return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
    default:
        return true;
    }
}

} // namespace

void PopUpEditMenu(HWND window, TControl& field, bool hasSelection, bool canUndo, POINT atScreen)
{
    HMENU const menu = CreatePopupMenu();
    for (std::size_t index = 0; index < Entries.size(); ++index) {
        const MenuEntry& entry = Entries[index];
        if (entry.caption == nullptr) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = EntryEnabled(entry.action, hasSelection, canUndo) ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, index + 1, entry.caption);
    }
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, atScreen.x, atScreen.y, 0, window, nullptr));
    DestroyMenu(menu);
    if (chosen == 0)
        return;
    EditCommand command;
    command.action = Entries[chosen - 1].action;
    Win32Clipboard clipboard;
    static_cast<void>(PerformWithClipboard(field, command, clipboard));
}
