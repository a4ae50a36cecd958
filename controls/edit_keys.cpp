// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edit_keys.h"

namespace {

std::optional<EditAction> ActionFor(const KeyStroke& key)
{
    switch (key.key) {
    case Key::Backspace:
        return key.control ? EditAction::DeleteWordBackward : EditAction::Backspace;
    case Key::Delete:
        // Shift+Delete cuts, which the face's clipboard answers.
        if (key.shift) {
            return std::nullopt;
        }
        return key.control ? EditAction::DeleteWordForward : EditAction::Delete;
    case Key::Left:
        return key.control ? EditAction::MoveHome : EditAction::MoveLeft;
    case Key::Right:
        return key.control ? EditAction::MoveEnd : EditAction::MoveRight;
    case Key::Home:
        return EditAction::MoveHome;
    case Key::End:
        return EditAction::MoveEnd;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<EditCommand> EditCommandForKey(const KeyStroke& key)
{
    if (key.alt) {
        return std::nullopt;
    }
    const std::optional<EditAction> action = ActionFor(key);
    if (!action) {
        return std::nullopt;
    }
    EditCommand command;
    command.action = *action;
    command.extend = key.shift;
    return command;
}
