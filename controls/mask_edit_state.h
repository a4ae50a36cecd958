// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit_undo.h"
#include "controls/focus_holder.h"

#include <string>
#include <string_view>

// What an edit by the user brought about: the face runs OnChange when the
// content changed and beeps when a character was refused.
struct MaskEditOutcome {
    bool changed = false;
    bool refused = false;
};

// A cut: the selected positions as they were, for the clipboard (empty when
// nothing was selected), and whether the content changed.
struct MaskEditCut {
    std::string clipboardText;
    bool changed = false;
};

// What Esc did: used is false when there was nothing to restore, so that the
// key goes on to the window.
struct MaskEditEscape {
    bool used = false;
    bool changed = false;
};

// The masked edit for the mask "0099;0; ": four positions of Windows-1252
// bytes, a blank for an empty one; positions 1 and 2 require a digit, 3 and 4
// may stay empty. Holds the cursor and the selection as a line edit does, the
// modified mark set by the user's changes and the content Esc restores.
// Positions count from 0 to 4, the cursor standing before a position.
class MaskEditState {
public:
    static constexpr int PositionCount = 4;

    MaskEditState();

    // The four positions as shown.
    [[nodiscard]] const std::string& Content() const;
    // The four positions without the empty ones at the end; an empty position
    // before a digit stays a blank ("12 4").
    [[nodiscard]] std::string Text() const;
    // Fills the positions from the start: a digit takes a position, any other
    // character leaves it empty, characters past the fourth are dropped.
    // Clears the mark; a change puts the cursor at the start. True when the
    // content changed.
    bool SetText(std::string_view cp1252Text);

    [[nodiscard]] int Cursor() const;
    // Where the selection was started; equal to the cursor when nothing is selected.
    [[nodiscard]] int Anchor() const;
    [[nodiscard]] bool HasSelection() const;
    // The selected positions as shown, blanks included.
    [[nodiscard]] std::string SelectedText() const;
    // Selects from anchor to cursor, both held within 0 to 4; equal ones only
    // place the cursor. A change ends a run of edits (EditUndo).
    void Select(int anchor, int cursor);
    void SelectAll();

    // Keys typed and text pasted alike, character by character from the
    // cursor: a digit overwrites the position at the cursor and moves it on;
    // over several selected positions it first empties them all and goes into
    // the first. Anything else, and a digit past the fourth position, is refused.
    MaskEditOutcome Type(std::string_view cp1252Characters);
    // Empty the selected positions, else the one before the cursor
    // (Backspace) or at it (Delete); nothing moves along.
    MaskEditOutcome Backspace();
    MaskEditOutcome Delete();
    MaskEditCut Cut();
    // Takes the last edit back, or brings back what the undo before took
    // (EditUndo); a run of typing or of one deleting key is one edit.
    MaskEditOutcome Undo();
    [[nodiscard]] bool CanUndo() const;

    [[nodiscard]] bool Modified() const;
    // Remembers the content as the one to restore, unless the focus returned.
    void FocusArrived(FocusArrival arrival);
    // While the mark is set, restores the content of the last move-in and
    // clears the mark.
    MaskEditEscape Escape();
    // The check before the focus leaves or on Enter: false when the mark is
    // set and position 1 or 2 is empty; the cursor then goes to the first
    // empty one of them.
    [[nodiscard]] bool Check();
    // Restores as Esc does when the check would refuse, for a focus move that
    // cannot fail. True when the content changed.
    bool DropRefusedChange();

private:
    [[nodiscard]] int SelectionStart() const;
    [[nodiscard]] int SelectionEnd() const;
    [[nodiscard]] bool Refuses() const;
    // Blanks the selected positions and leaves the cursor at their start.
    void EmptySelection();
    // Empties the selection, else the one position given, if it is inside the field.
    MaskEditOutcome Erase(int position, EditRun run);
    // Puts one character at the cursor; false when it is refused.
    [[nodiscard]] bool Put(char character);
    [[nodiscard]] FieldSnapshot Snapshot() const;
    // Sets the mark and keeps what Undo brings back when the user's edit
    // changed the content from before.
    MaskEditOutcome UserEdit(const FieldSnapshot& before, EditRun run, bool refused);
    // Puts anchor and cursor within 0 to 4, as an edit leaves them.
    void Place(int anchor, int cursor);
    // Brings back the content to restore, cursor at the start, and clears the
    // mark; true when the content changed.
    bool Restore();

    std::string content_;
    std::string restoreContent_;
    int anchor_ = 0;
    int cursor_ = 0;
    bool modified_ = false;
    EditUndo undo_;
};
