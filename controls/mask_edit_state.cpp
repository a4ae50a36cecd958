// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/mask_edit_state.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr char EmptyPosition = ' ';
// Positions 1 and 2 require a digit.
constexpr int RequiredCount = 2;

[[nodiscard]] bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

[[nodiscard]] std::size_t At(int position)
{
    return static_cast<std::size_t>(position);
}

} // namespace

MaskEditState::MaskEditState()
    : content_(At(PositionCount), EmptyPosition)
    , restoreContent_(content_)
{
}

const std::string& MaskEditState::Content() const
{
    return content_;
}

std::string MaskEditState::Text() const
{
    // npos + 1 is 0: an empty field gives the empty text.
    return content_.substr(0, content_.find_last_not_of(EmptyPosition) + 1);
}

bool MaskEditState::SetText(std::string_view cp1252Text)
{
    std::string content(At(PositionCount), EmptyPosition);
    for (std::size_t i = 0; i < std::min(cp1252Text.size(), content.size()); ++i) {
        if (IsDigit(cp1252Text[i])) {
            content[i] = cp1252Text[i];
        }
    }
    modified_ = false;
    if (content == content_) {
        return false;
    }
    content_ = content;
    Place(0, 0);
    undo_.Clear();
    return true;
}

int MaskEditState::Cursor() const
{
    return cursor_;
}

int MaskEditState::Anchor() const
{
    return anchor_;
}

bool MaskEditState::HasSelection() const
{
    return anchor_ != cursor_;
}

std::string MaskEditState::SelectedText() const
{
    return content_.substr(At(SelectionStart()), At(SelectionEnd() - SelectionStart()));
}

void MaskEditState::Select(int anchor, int cursor)
{
    const int anchorBefore = anchor_;
    const int cursorBefore = cursor_;
    Place(anchor, cursor);
    if (anchor_ != anchorBefore || cursor_ != cursorBefore) {
        undo_.EndRun();
    }
}

void MaskEditState::SelectAll()
{
    Select(0, PositionCount);
}

MaskEditOutcome MaskEditState::Type(std::string_view cp1252Characters)
{
    const FieldSnapshot before = Snapshot();
    bool refused = false;
    for (const char character : cp1252Characters) {
        refused = !Put(character) || refused;
    }
    return UserEdit(before, EditRun::Typing, refused);
}

MaskEditOutcome MaskEditState::Backspace()
{
    return Erase(cursor_ - 1, EditRun::DeletingBackward);
}

MaskEditOutcome MaskEditState::Delete()
{
    return Erase(cursor_, EditRun::DeletingForward);
}

MaskEditCut MaskEditState::Cut()
{
    if (!HasSelection()) {
        return {};
    }
    MaskEditCut cut{SelectedText()};
    const FieldSnapshot before = Snapshot();
    EmptySelection();
    cut.changed = UserEdit(before, EditRun::Single, false).changed;
    return cut;
}

bool MaskEditState::CanUndo() const
{
    return undo_.CanUndo();
}

MaskEditOutcome MaskEditState::Undo()
{
    if (!undo_.CanUndo()) {
        return {};
    }
    const std::string before = content_;
    FieldSnapshot undone = undo_.Undo(Snapshot());
    content_ = std::move(undone.content);
    anchor_ = undone.anchor;
    cursor_ = undone.cursor;
    const bool changed = content_ != before;
    modified_ = modified_ || changed;
    return {changed, false};
}

bool MaskEditState::Modified() const
{
    return modified_;
}

void MaskEditState::FocusArrived(FocusArrival arrival)
{
    if (arrival == FocusArrival::MovedIn) {
        restoreContent_ = content_;
    }
}

MaskEditEscape MaskEditState::Escape()
{
    if (!modified_) {
        return {};
    }
    return {true, Restore()};
}

bool MaskEditState::Check()
{
    if (!Refuses()) {
        return true;
    }
    // Refuses() found it among the required positions.
    const int firstEmpty = static_cast<int>(content_.find(EmptyPosition));
    Place(firstEmpty, firstEmpty);
    return false;
}

bool MaskEditState::DropRefusedChange()
{
    return Refuses() && Restore();
}

int MaskEditState::SelectionStart() const
{
    return std::min(anchor_, cursor_);
}

int MaskEditState::SelectionEnd() const
{
    return std::max(anchor_, cursor_);
}

bool MaskEditState::Refuses() const
{
    return modified_ && content_.find(EmptyPosition) < At(RequiredCount);
}

void MaskEditState::EmptySelection()
{
    const int start = SelectionStart();
    std::fill(content_.begin() + start, content_.begin() + SelectionEnd(), EmptyPosition);
    Place(start, start);
}

MaskEditOutcome MaskEditState::Erase(int position, EditRun run)
{
    const FieldSnapshot before = Snapshot();
    if (HasSelection()) {
        EmptySelection();
    } else if (position >= 0 && position < PositionCount) {
        content_[At(position)] = EmptyPosition;
        Place(position, position);
    }
    return UserEdit(before, run, false);
}

bool MaskEditState::Put(char character)
{
    if (!IsDigit(character)) {
        return false;
    }
    // A digit over selected positions empties them all and goes into the first.
    if (HasSelection()) {
        EmptySelection();
    }
    if (cursor_ >= PositionCount) {
        return false;
    }
    content_[At(cursor_)] = character;
    Place(cursor_ + 1, cursor_ + 1);
    return true;
}

FieldSnapshot MaskEditState::Snapshot() const
{
    return {content_, anchor_, cursor_};
}

MaskEditOutcome MaskEditState::UserEdit(const FieldSnapshot& before, EditRun run, bool refused)
{
    const bool changed = content_ != before.content;
    modified_ = modified_ || changed;
    if (changed) {
        undo_.Record(run, before, cursor_);
    }
    return {changed, refused};
}

bool MaskEditState::Restore()
{
    const bool changed = content_ != restoreContent_;
    content_ = restoreContent_;
    modified_ = false;
    Place(0, 0);
    undo_.Clear();
    return changed;
}

void MaskEditState::Place(int anchor, int cursor)
{
    anchor_ = std::clamp(anchor, 0, PositionCount);
    cursor_ = std::clamp(cursor, 0, PositionCount);
}
