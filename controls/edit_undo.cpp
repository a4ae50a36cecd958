// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edit_undo.h"

#include <utility>

void EditUndo::Record(EditRun run, const FieldSnapshot& before, int cursor)
{
    const bool joinsRun = run != EditRun::Single && run == run_ && before.anchor == before.cursor && before.cursor == runEnd_;
    if (!joinsRun) {
        before_ = before;
        held_ = true;
        run_ = run;
    }
    runEnd_ = cursor;
}

void EditUndo::EndRun()
{
    runEnd_ = -1;
}

void EditUndo::Clear()
{
    held_ = false;
    EndRun();
}

bool EditUndo::CanUndo() const
{
    return held_;
}

FieldSnapshot EditUndo::Undo(FieldSnapshot current)
{
    EndRun();
    return std::exchange(before_, std::move(current));
}
