// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/edit_keys.h"

#include "base/utf8.h"
#include "controls/control_face.h"
#include "controls/system_clipboard.h"
#include "controls/tcontrol.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Ctrl and a letter, without Shift and Alt: the clipboard's and the edits' shortcuts.
std::optional<EditAction> ShortcutFor(const KeyStroke& key)
{
    if (key.key != Key::Character || !key.control || key.alt || key.shift) {
        return std::nullopt;
    }
    switch (key.character) {
    case 'a':
    case 'A':
        return EditAction::SelectAll;
    case 'c':
    case 'C':
        return EditAction::Copy;
    case 'v':
    case 'V':
        return EditAction::Paste;
    case 'x':
    case 'X':
        return EditAction::Cut;
    case 'z':
    case 'Z':
        return EditAction::Undo;
    default:
        return std::nullopt;
    }
}

std::optional<EditAction> NamedKeyActionFor(const KeyStroke& key, FieldLines lines)
{
    // In many lines only the start and the end of the text are the field's own.
    const bool ownLineMove = lines == FieldLines::One || key.control;
    switch (key.key) {
    case Key::Backspace:
        return key.control ? EditAction::DeleteWordBackward : EditAction::Backspace;
    case Key::Delete:
        if (key.shift) {
            return EditAction::Cut;
        }
        return key.control ? EditAction::DeleteWordForward : EditAction::Delete;
    case Key::Insert:
        if (key.shift) {
            return EditAction::Paste;
        }
        return key.control ? std::optional(EditAction::Copy) : std::nullopt;
    case Key::Left:
        return key.control ? EditAction::MoveWordLeft : EditAction::MoveLeft;
    case Key::Right:
        return key.control ? EditAction::MoveWordRight : EditAction::MoveRight;
    case Key::Home:
        return ownLineMove ? std::optional(EditAction::MoveHome) : std::nullopt;
    case Key::End:
        return ownLineMove ? std::optional(EditAction::MoveEnd) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Ctrl alone asks for a shortcut and Alt alone for an accelerator; AltGr
// holds both. A control character (a tab, a carriage return) is no key's
// text to type: the named keys say what they do.
bool Types(const KeyStroke& key)
{
    const std::u32string text = DecodeUtf8(key.text).codePoints;
    const bool holdsControl =
        std::any_of(text.begin(), text.end(), [](char32_t code) { return code < U' ' || (code >= U'\x7F' && code <= U'\x9F'); });
    return !text.empty() && !holdsControl && key.control == key.alt;
}

} // namespace

std::optional<EditCommand> EditCommandForKey(const KeyStroke& key, FieldLines lines)
{
    EditCommand command;
    if (key.key == Key::Enter) {
        if (lines == FieldLines::One || !key.WithoutControlOrAlt()) {
            return std::nullopt;
        }
        command.text = "\r\n";
        return command;
    }
    if ((key.key == Key::Character || key.key == Key::Other) && Types(key)) {
        command.text = key.text;
        return command;
    }
    if (key.alt) {
        return std::nullopt;
    }
    const std::optional<EditAction> action = key.key == Key::Character ? ShortcutFor(key) : NamedKeyActionFor(key, lines);
    if (!action) {
        return std::nullopt;
    }
    command.action = *action;
    command.extend = key.shift;
    return command;
}

bool PerformKeyCommand(TControl& field, const KeyStroke& key, FieldLines lines)
{
    std::optional<EditCommand> command = EditCommandForKey(key, lines);
    if (!command) {
        return false;
    }
    const bool clipboardCommand =
        command->action == EditAction::Copy || command->action == EditAction::Cut || command->action == EditAction::Paste;
    if (!clipboardCommand) {
        return field.Perform(*command).used;
    }
    SystemClipboard* const clipboard = ControlFace::Current().Clipboard();
    return clipboard != nullptr && PerformWithClipboard(field, std::move(*command), *clipboard).used;
}

EditResult PerformWithClipboard(TControl& field, EditCommand command, SystemClipboard& clipboard)
{
    if (command.action == EditAction::Paste || command.action == EditAction::PasteSelection) {
        command.text = clipboard.Text();
    }
    EditResult result = field.Perform(command);
    if (!result.clipboardText.empty()) {
        clipboard.SetText(result.clipboardText);
    }
    return result;
}
