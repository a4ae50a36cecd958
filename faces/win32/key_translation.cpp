// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/key_translation.h"

#include "base/cp1252.h"
#include "faces/win32/wide_text.h"

#include <cwctype>

namespace {

Key KeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
        return Key::Tab;
    case VK_RETURN:
        return Key::Enter;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_BACK:
        return Key::Backspace;
    case VK_DELETE:
        return Key::Delete;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    case VK_INSERT:
        return Key::Insert;
    default:
        return Key::Other;
    }
}

[[nodiscard]] bool Held(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// A key's character from its text, else from the key itself (with Ctrl the
// text is a control character), in lower case as the key is marked.
char CharacterOf(WPARAM virtualKey, const std::wstring& text)
{
    wchar_t character = text.size() == 1 && std::iswprint(static_cast<wint_t>(text.front())) != 0 ? text.front() : L'\0';
    if (character == L'\0') {
        const UINT mapped = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_CHAR) & 0x7FFFFFFF;
        character = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(mapped)));
    }
    if (character == L'\0')
        return '\0';
    const std::optional<unsigned char> cp1252 = UnicodeToCp1252(static_cast<char32_t>(character));
    return cp1252 ? static_cast<char>(*cp1252) : '\0';
}

} // namespace

KeyStroke KeyStrokeOf(WPARAM virtualKey, const std::wstring& text)
{
    KeyStroke stroke;
    stroke.key = KeyOf(virtualKey);
    if (stroke.key == Key::Other) {
        stroke.character = CharacterOf(virtualKey, text);
        stroke.key = stroke.character != '\0' ? Key::Character : Key::Other;
    }
    stroke.shift = Held(VK_SHIFT);
    stroke.control = Held(VK_CONTROL);
    stroke.alt = Held(VK_MENU);
    stroke.text = Utf8FromWide(text);
    return stroke;
}
