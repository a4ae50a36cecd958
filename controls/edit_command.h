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
    // Takes the last edit back; pressed again, brings it back.
    Undo,
    MoveLeft,
    MoveRight,
    MoveWordLeft,
    MoveWordRight,
    // To the start or the end of the text.
    MoveHome,
    MoveEnd,
    // The cursor and the selection as the toolkit moved them where it alone
    // measures: a mouse selection, or a move over the lines it laid out.
    Select,
};

struct EditCommand {
    EditAction action = EditAction::Type;
    // The user's text of Type, Paste and PasteSelection, UTF-8 as the face
    // has it; each control takes what its rules accept of it.
    std::string text{};
    // A move with Shift held, which extends the selection.
    bool extend = false;
    // Where Select puts the selection's anchor and the cursor, in characters
    // as the view shows the text (a line break is one).
    int anchor = 0;
    int cursor = 0;
};

// What the field made of a command: whether it took it (else the face leaves
// the input to its toolkit or to the window), and what goes onto the
// clipboard (after Cut and Copy; empty when nothing does), in Windows-1252
// with each line break as the field holds it.
struct EditResult {
    bool used = false;
    std::string clipboardText;
};

// A selection the toolkit made, as a command.
[[nodiscard]] inline EditCommand SelectCommand(int anchor, int cursor)
{
    EditCommand command;
    command.action = EditAction::Select;
    command.anchor = anchor;
    command.cursor = cursor;
    return command;
}
