// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A field's content with its selection, as an undo brings it back.
struct FieldSnapshot {
    std::string content;
    int anchor = 0;
    int cursor = 0;
};

// The kind of an edit: a run of edits of one kind, each going on where the
// one before ended, is one edit to take back.
enum class EditRun { Typing, DeletingBackward, DeletingForward, Single };

// What Ctrl+Z takes back, as a standard edit control keeps it: the content
// before the user's last edit. An undo is an edit too: pressed again, it
// brings the edit back.
class EditUndo {
public:
    // After a user's edit that changed the content: before is what it
    // changed, cursor where it left the cursor. An edit that goes on from
    // where the run of its kind ended, with nothing selected, joins the run.
    void Record(EditRun run, const FieldSnapshot& before, int cursor);
    // The cursor or the selection moved: the next edit starts a run of its own.
    void EndRun();
    // A step set the content: nothing is left to take back.
    void Clear();

    [[nodiscard]] bool CanUndo() const;
    // What the field shows after Ctrl+Z on current; current is then what
    // the next Ctrl+Z brings back. Only when CanUndo().
    [[nodiscard]] FieldSnapshot Undo(FieldSnapshot current);

private:
    FieldSnapshot before_;
    bool held_ = false;
    EditRun run_ = EditRun::Single;
    // Where the run's last edit left the cursor; -1 when no run goes on.
    int runEnd_ = -1;
};
