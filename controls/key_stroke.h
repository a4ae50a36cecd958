// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A key as the controls understand it, whatever toolkit reported it: the
// named keys the controls decide on, or a character key.
enum class Key {
    Character,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Insert,
    // Any key the controls leave to the toolkit.
    Other,
};

// One press of a key with the modifiers held.
struct KeyStroke {
    Key key = Key::Other;
    // The key's character in Windows-1252, as typed; only for Key::Character.
    char character = '\0';
    bool shift = false;
    bool control = false;
    bool alt = false;
    // The text the key types, as the toolkit reports it (UTF-8); empty for
    // none. Whether it is typed is the control's to decide.
    std::string text{};

    // No Ctrl and no Alt held; Shift may be.
    [[nodiscard]] bool WithoutControlOrAlt() const { return !control && !alt; }
};
