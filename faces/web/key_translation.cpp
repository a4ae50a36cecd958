// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/key_translation.h"

#include "faces/web/dom.h"
#include "base/cp1252.h"
#include "base/utf8.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using emscripten::val;

namespace {

// The named keys by the page's key values.
constexpr std::array<std::pair<std::string_view, Key>, 12> NamedKeys{{
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Insert", Key::Insert},
}};

// The input types that delete, by what they delete.
constexpr std::array<std::pair<std::string_view, EditAction>, 5> Deletions{{
    {"deleteContentBackward", EditAction::Backspace},
    {"deleteContentForward", EditAction::Delete},
    {"deleteWordBackward", EditAction::DeleteWordBackward},
    {"deleteWordForward", EditAction::DeleteWordForward},
    {"deleteByCut", EditAction::Cut},
}};

template <class Value, std::size_t Count>
std::optional<Value> Find(const std::array<std::pair<std::string_view, Value>, Count>& table, std::string_view name)
{
    for (const auto& [entry, value] : table) {
        if (entry == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

KeyStroke KeyStrokeOf(const val& keyEvent)
{
    KeyStroke stroke;
    stroke.shift = keyEvent["shiftKey"].as<bool>();
    stroke.control = keyEvent["ctrlKey"].as<bool>();
    stroke.alt = keyEvent["altKey"].as<bool>();
    if (keyEvent["metaKey"].as<bool>()) {
        return stroke;
    }
    const std::string key = keyEvent["key"].as<std::string>();
    if (const std::optional<Key> named = Find(NamedKeys, key)) {
        stroke.key = *named;
        return stroke;
    }
    // A key of one character types it; the names of the other keys are longer.
    if (DecodeUtf8(key).codePoints.size() != 1) {
        return stroke;
    }
    stroke.text = key;
    if (const std::optional<std::string> character = Utf8ToCp1252(key); character && character->size() == 1) {
        stroke.key = Key::Character;
        stroke.character = character->front();
    }
    return stroke;
}

std::optional<EditCommand> EditCommandOf(const val& inputEvent, bool fromSelection)
{
    const std::string inputType = inputEvent["inputType"].as<std::string>();
    EditCommand command;
    if (inputType == "insertLineBreak" || inputType == "insertParagraph") {
        command.text = "\n";
        return command;
    }
    if (inputType.starts_with("insert")) {
        command.action = inputType != "insertFromPaste" ? EditAction::Type
                         : fromSelection                ? EditAction::PasteSelection
                                                        : EditAction::Paste;
        command.text = dom::InsertedText(inputEvent).as<std::string>();
        return command;
    }
    if (inputType == "historyUndo") {
        command.action = EditAction::Undo;
        return command;
    }
    // A drag's move out of the text takes nothing away: its drop comes in as typed.
    if (!inputType.starts_with("delete") || inputType == "deleteByDrag") {
        return std::nullopt;
    }
    // Any other deletion (to the line's start or end) empties the selection.
    command.action = Find(Deletions, inputType).value_or(EditAction::Delete);
    return command;
}
