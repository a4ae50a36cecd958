// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_command.h"
#include "controls/edit_undo.h"
#include "controls/text_acceptance.h"

#include <cstddef>
#include <string>

// What a user's command did: whether the text changed, and what goes onto
// the clipboard (after Cut and Copy of a selection).
struct TextEditOutcome {
    bool changed = false;
    std::string clipboardText;
};

// The text of a memo or an edit box with its cursor and selection, as a
// standard edit control holds them, and the rules of the user's edits: what
// the text takes of the user's input (Accepted), at most maxLength
// characters counted as Text counts them, with a paste cut to what fits;
// the moves by characters and words; the clipboard's commands; and the undo
// of the last edit. Positions count the characters as the view shows the
// text, each line break one, from 0 to the end; the cursor stands before
// the character at its position.
class TextEditState {
public:
    // How the text takes the line breaks of the user's input.
    explicit TextEditState(LineBreaks lineBreaks);

    // Windows-1252; a memo's line breaks as "\r\n".
    [[nodiscard]] const std::string& Text() const;
    // A step's text: replaces the whole, with the cursor at the start and
    // nothing to take back. True when the text changed.
    bool SetText(std::string text);

    // The most characters the user can bring in; 0 sets no limit.
    [[nodiscard]] int MaxLength() const;
    void SetMaxLength(int maxLength);

    [[nodiscard]] int Cursor() const;
    // Where the selection was started; equal to the cursor when nothing is selected.
    [[nodiscard]] int Anchor() const;
    [[nodiscard]] bool HasSelection() const;
    [[nodiscard]] bool CanUndo() const;
    // Selects from anchor to cursor, both held within the text; equal ones
    // only place the cursor.
    void Select(int anchor, int cursor);
    void SelectAll();

    // Carries out the user's command; a paste comes with its text.
    TextEditOutcome Perform(const EditCommand& command);

private:
    // A place in the text as held: byte offsets, never inside a line break.
    struct Range {
        std::size_t start;
        std::size_t end;
    };

    [[nodiscard]] Range Selection() const;
    [[nodiscard]] FieldSnapshot Snapshot() const;
    // Puts the accepted input in place of the selection, as far as the limit lets it.
    [[nodiscard]] bool Insert(std::string_view utf8Input);
    // Deletes the selection, else the range from the cursor to to.
    [[nodiscard]] bool Delete(std::size_t to);
    void Replace(Range range, std::string_view text);
    // Where a move takes the cursor; without Shift a character move first
    // ends a selection at its side.
    [[nodiscard]] std::size_t MoveTarget(EditAction move, bool extend) const;
    // The user moved the selection: a run of edits ends when it changes.
    void MoveSelection(std::size_t anchor, std::size_t cursor);
    void Place(std::size_t anchor, std::size_t cursor);

    std::string text_;
    LineBreaks lineBreaks_;
    int maxLength_ = 0;
    std::size_t anchor_ = 0;
    std::size_t cursor_ = 0;
    EditUndo undo_;
};
