// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/text_input.h"

#include "controls/memo_text.h"
#include "controls/tcontrol.h"
#include "faces/web/key_translation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

using emscripten::val;

namespace {

EditCommand CommandOf(EditAction action, std::string text = {})
{
    EditCommand command;
    command.action = action;
    command.text = std::move(text);
    return command;
}

} // namespace

TextInput::TextInput(const dom::Element& element, TControl& field, TextInputView& view)
    : element_(element)
    , field_(field)
    , view_(view)
    , composition_(element, *this)
{
    for (const char* type : {"keydown", "keyup", "beforeinput", "input", "copy", "cut", "paste", "select", "mousedown", "mouseup"}) {
        element_.Listen(type);
    }
}

bool TextInput::Handled(const std::string& type, const val& event)
{
    if (composition_.Handled(type, event)) {
        return true;
    }
    if (type == "keydown") {
        HandleKey(event);
    } else if (type == "keyup") {
        keyLeft_ = false;
    } else if (type == "beforeinput") {
        HandleInput(event);
    } else if (type == "input") {
        // Only a change the page could not cancel comes this far.
        ShowContentAgain();
    } else if (type == "copy" || type == "cut" || type == "paste") {
        HandleClipboard(type, event);
    } else if (type == "mousedown") {
        middlePress_ = event["button"].as<int>() == 1;
    } else if (type == "select" || type == "mouseup") {
        FollowSelection();
    } else {
        return false;
    }
    return true;
}

void TextInput::FollowSelection()
{
    const val& field = element_.Live();
    const int start = field["selectionStart"].as<int>();
    const int end = field["selectionEnd"].as<int>();
    const bool backward = field["selectionDirection"].as<std::string>() == "backward";
    static_cast<void>(field_.Perform(SelectCommand(backward ? end : start, backward ? start : end)));
}

void TextInput::BeforeWindowInput()
{
    middlePress_ = false;
    FollowSelection();
}

void TextInput::HandleKey(const val& event)
{
    // The window had the key first and typed its text or refused it: the
    // browser's input of that text, until the key is up, is no edit of its own.
    keyLeft_ = !KeyStrokeOf(event).text.empty();
}

void TextInput::HandleInput(const val& event)
{
    const bool textOfALeftKey = std::exchange(keyLeft_, false) && event["inputType"].as<std::string>() == "insertText";
    // Every edit goes through the control; the browser changes nothing itself.
    // An edit it does not let the page cancel is shown over when its input comes.
    event.call<void>("preventDefault");
    if (textOfALeftKey) {
        return;
    }
    FollowSelection();
    if (const std::optional<EditCommand> command = EditCommandOf(event, std::exchange(middlePress_, false))) {
        // A cut's text is on the clipboard already: the browser put the selection there.
        static_cast<void>(field_.Perform(*command));
    }
}

void TextInput::HandleClipboard(const std::string& type, const val& event)
{
    const val data = event["clipboardData"];
    if (data.isNull() || data.isUndefined()) {
        return;
    }
    FollowSelection();
    if (type == "paste") {
        event.call<void>("preventDefault");
        const EditAction paste = std::exchange(middlePress_, false) ? EditAction::PasteSelection : EditAction::Paste;
        static_cast<void>(field_.Perform(CommandOf(paste, data.call<std::string>("getData", std::string("text/plain")))));
        return;
    }
    const EditResult result = field_.Perform(CommandOf(type == "cut" ? EditAction::Cut : EditAction::Copy));
    // Without a selection the clipboard keeps what it holds.
    if (!result.clipboardText.empty()) {
        event.call<void>("preventDefault");
        data.call<void>("setData", std::string("text/plain"), dom::Text(WithLfLineBreaks(result.clipboardText)));
    }
}

void TextInput::TakeComposition()
{
    const TextChange change = composition_.Outcome(val(view_.ShownValue()));
    view_.ShowState();
    static_cast<void>(field_.Perform(SelectCommand(change.start, change.end)));
    if (change.inserted["length"].as<int>() > 0) {
        static_cast<void>(field_.Perform(CommandOf(EditAction::Type, change.inserted.as<std::string>())));
    } else if (change.start < change.end) {
        static_cast<void>(field_.Perform(CommandOf(EditAction::Delete)));
    }
}

void TextInput::ShowContentAgain()
{
    if (!element_.Live()["value"].strictlyEquals(val(view_.ShownValue()))) {
        view_.ShowState();
    }
}

void ShowField(const dom::Element& element, const std::string& utf8Value, int anchor, int cursor)
{
    element.ShowValue(utf8Value);
    element.SelectRange(std::min(anchor, cursor), std::max(anchor, cursor), cursor < anchor ? "backward" : "forward");
}
