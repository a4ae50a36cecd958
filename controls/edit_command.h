// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the user asks a text field to do, by a key, a menu, the mouse or an
// input method; a face turns its toolkit's input into these.
enum class EditAction {
    // Typed characters, an input method's result or a dropped text.
    Type,
    Backspace,
    Delete,
    DeleteWordBackward,
    DeleteWordForward,
    Cut,
    Copy,
    // The clipboard's text.
    Paste,
    // The text a middle click pastes (the selection of another program).
    PasteSelection,
    SelectAll,
    MoveLeft,
    MoveRight,
    MoveHome,
    MoveEnd,
};

struct EditCommand {
    EditAction action = EditAction::Type;
    // The text of Type, Paste and PasteSelection, in Windows-1252.
    std::string text;
    // Characters of the input that Windows-1252 cannot hold and that text therefore lacks.
    bool textLacksCharacters = false;
    // A move with Shift held, which extends the selection.
    bool extend = false;
};

// What the field made of a command: whether it took it (else the face leaves
// the input to its toolkit or to the window), and what goes onto the
// clipboard (after Cut and Copy; empty when nothing does).
struct EditResult {
    bool used = false;
    std::string clipboardText;
};
