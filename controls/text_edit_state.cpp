// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_edit_state.h"

#include "base/cp1252.h"
#include "controls/memo_text.h"
#include "controls/text_words.h"

#include <algorithm>
#include <utility>

TextEditState::TextEditState(LineBreaks lineBreaks)
    : lineBreaks_(lineBreaks)
{
}

const std::string& TextEditState::Text() const
{
    return text_;
}

bool TextEditState::SetText(std::string text)
{
    if (text == text_) {
        return false;
    }
    text_ = std::move(text);
    Place(0, 0);
    undo_.Clear();
    return true;
}

int TextEditState::MaxLength() const
{
    return maxLength_;
}

void TextEditState::SetMaxLength(int maxLength)
{
    maxLength_ = maxLength;
}

int TextEditState::Cursor() const
{
    return static_cast<int>(ShownPosition(text_, cursor_));
}

int TextEditState::Anchor() const
{
    return static_cast<int>(ShownPosition(text_, anchor_));
}

bool TextEditState::HasSelection() const
{
    return anchor_ != cursor_;
}

bool TextEditState::CanUndo() const
{
    return undo_.CanUndo();
}

void TextEditState::Select(int anchor, int cursor)
{
    const auto held = [this](int shown) { return HeldPosition(text_, static_cast<std::size_t>(std::max(shown, 0))); };
    MoveSelection(held(anchor), held(cursor));
}

void TextEditState::SelectAll()
{
    MoveSelection(0, text_.size());
}

TextEditOutcome TextEditState::Perform(const EditCommand& command)
{
    const FieldSnapshot before = Snapshot();
    TextEditOutcome outcome;
    EditRun run = EditRun::Single;
    switch (command.action) {
    case EditAction::Type:
        run = EditRun::Typing;
        outcome.changed = Insert(command.text);
        break;
    case EditAction::Paste:
    case EditAction::PasteSelection:
        outcome.changed = Insert(command.text);
        break;
    case EditAction::Backspace:
        run = EditRun::DeletingBackward;
        outcome.changed = Delete(PreviousPosition(text_, cursor_));
        break;
    case EditAction::Delete:
        run = EditRun::DeletingForward;
        outcome.changed = Delete(NextPosition(text_, cursor_));
        break;
    case EditAction::DeleteWordBackward:
        outcome.changed = Delete(PreviousWordStart(text_, cursor_));
        break;
    case EditAction::DeleteWordForward:
        outcome.changed = Delete(NextWordStart(text_, cursor_));
        break;
    case EditAction::Cut:
        outcome.clipboardText = text_.substr(Selection().start, Selection().end - Selection().start);
        outcome.changed = Delete(cursor_);
        break;
    case EditAction::Copy:
        outcome.clipboardText = text_.substr(Selection().start, Selection().end - Selection().start);
        break;
    case EditAction::SelectAll:
        SelectAll();
        break;
    case EditAction::Undo:
        if (undo_.CanUndo()) {
            FieldSnapshot undone = undo_.Undo(Snapshot());
            outcome.changed = undone.content != text_;
            text_ = std::move(undone.content);
            Place(static_cast<std::size_t>(undone.anchor), static_cast<std::size_t>(undone.cursor));
        }
        return outcome;
    case EditAction::Select:
        Select(command.anchor, command.cursor);
        break;
    case EditAction::MoveLeft:
    case EditAction::MoveRight:
    case EditAction::MoveWordLeft:
    case EditAction::MoveWordRight:
    case EditAction::MoveHome:
    case EditAction::MoveEnd: {
        const std::size_t to = MoveTarget(command.action, command.extend);
        MoveSelection(command.extend ? anchor_ : to, to);
        break;
    }
    }
    if (outcome.changed) {
        undo_.Record(run, before, static_cast<int>(cursor_));
    }
    return outcome;
}

TextEditState::Range TextEditState::Selection() const
{
    return {std::min(anchor_, cursor_), std::max(anchor_, cursor_)};
}

FieldSnapshot TextEditState::Snapshot() const
{
    return {text_, static_cast<int>(anchor_), static_cast<int>(cursor_)};
}

bool TextEditState::Insert(std::string_view utf8Input)
{
    Range replaced = Selection();
    // A mark composes with the character before the cursor, not over a selection.
    std::string characterBefore;
    if (replaced.start == replaced.end) {
        const std::size_t before = PreviousPosition(text_, replaced.start);
        characterBefore = Cp1252ToUtf8(std::string_view(text_).substr(before, replaced.start - before));
    }
    const AcceptedInsertion accepted = AcceptedInput(utf8Input, characterBefore, lineBreaks_);
    if (accepted.replacesCharacterBefore) {
        replaced.start = PreviousPosition(text_, replaced.start);
    }
    const std::string_view replacedText = std::string_view(text_).substr(replaced.start, replaced.end - replaced.start);
    const std::size_t kept = CountedLength(text_) - CountedLength(replacedText);
    const std::string inserted = FittingText(accepted.text, kept, maxLength_);
    if (inserted.empty()) {
        return false;
    }
    const bool changed = inserted != replacedText;
    Replace(replaced, inserted);
    return changed;
}

bool TextEditState::Delete(std::size_t to)
{
    Range deleted = Selection();
    if (deleted.start == deleted.end) {
        deleted = {std::min(cursor_, to), std::max(cursor_, to)};
    }
    if (deleted.start == deleted.end) {
        return false;
    }
    Replace(deleted, {});
    return true;
}

void TextEditState::Replace(Range range, std::string_view text)
{
    text_.replace(range.start, range.end - range.start, text);
    Place(range.start + text.size(), range.start + text.size());
}

std::size_t TextEditState::MoveTarget(EditAction move, bool extend) const
{
    const bool endsSelection = !extend && HasSelection();
    switch (move) {
    case EditAction::MoveLeft:
        return endsSelection ? Selection().start : PreviousPosition(text_, cursor_);
    case EditAction::MoveRight:
        return endsSelection ? Selection().end : NextPosition(text_, cursor_);
    case EditAction::MoveWordLeft:
        return PreviousWordStart(text_, cursor_);
    case EditAction::MoveWordRight:
        return NextWordStart(text_, cursor_);
    case EditAction::MoveHome:
        return 0;
    default: // MoveEnd
        return text_.size();
    }
}

void TextEditState::MoveSelection(std::size_t anchor, std::size_t cursor)
{
    if (anchor != anchor_ || cursor != cursor_) {
        undo_.EndRun();
    }
    Place(anchor, cursor);
}

void TextEditState::Place(std::size_t anchor, std::size_t cursor)
{
    anchor_ = std::min(anchor, text_.size());
    cursor_ = std::min(cursor, text_.size());
}
