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
constexpr std::array<std::pair<std::string_view, Key>, 10> NamedKeys{{
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Insert", Key::Insert},
}};

// The input types of the named keys that edit, without Ctrl or Alt.
constexpr std::array<std::pair<Key, std::string_view>, 3> EditingKeys{{
    {Key::Enter, "insertLineBreak"},
    {Key::Backspace, "deleteContentBackward"},
    {Key::Delete, "deleteContentForward"},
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

// Apple's systems, as the browser names them: "MacIntel" on every Mac, and
// the iPhone's and iPad's own names.
bool OnApplePlatform()
{
    const std::string platform = val::global("navigator")["platform"].as<std::string>();
    return platform.starts_with("Mac") || platform.starts_with("iP");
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
    std::string key = keyEvent["key"].as<std::string>();
    // A key the browser cannot name (WebKit's Shift+Tab from its driver) is
    // read by its place on the keyboard, which bears the same name for the named keys.
    if (key == "Unidentified") {
        key = keyEvent["code"].as<std::string>();
    }
    if (const std::optional<Key> named = Find(NamedKeys, key)) {
        stroke.key = *named;
        return stroke;
    }
    // A key of one character types it; the names of the other keys are longer.
    if (DecodeUtf8(key).codePoints.size() != 1) {
        return stroke;
    }
    stroke.text = key;
    stroke.control = stroke.control || (stroke.alt && OnApplePlatform());
    if (const std::optional<std::string> character = Utf8ToCp1252(key); character && character->size() == 1) {
        stroke.key = Key::Character;
        stroke.character = character->front();
    }
    return stroke;
}

bool TakenByInputMethod(const val& keyEvent)
{
    constexpr int InputMethodKeyCode = 229;
    return keyEvent["isComposing"].isTrue() || keyEvent["keyCode"].as<int>() == InputMethodKeyCode;
}

val TypedInputOf(const val& keyEvent)
{
    const KeyStroke stroke = KeyStrokeOf(keyEvent);
    val input = val::object();
    // Ctrl and Alt together are the layout's third level, which types.
    if (stroke.key == Key::Character && stroke.control == stroke.alt) {
        input.set("inputType", std::string("insertText"));
        input.set("data", keyEvent["key"]);
        return input;
    }
    for (const auto& [key, inputType] : EditingKeys) {
        if (key == stroke.key && stroke.WithoutControlOrAlt()) {
            input.set("inputType", std::string(inputType));
            input.set("data", val::null());
            return input;
        }
    }
    return val::null();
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
