// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_mask_edit.h"

#include "faces/web/dom.h"
#include "faces/web/key_translation.h"
#include "controls/tmaskedit.h"

#include <utility>

using emscripten::val;

WebMaskEdit::WebMaskEdit(TMaskEdit& maskEdit, const dom::Element& parent)
    : WebView(maskEdit, "input", parent)
    , maskEdit_(maskEdit)
    , composition_(element_, *this)
{
    element_.SetProperty("type", std::string("text"));
    element_.SetProperty("spellcheck", 0);
    element_.SetProperty("inputMode", std::string("numeric"));
    for (const char* type : {"beforeinput", "input", "mousedown", "select", "drop"}) {
        element_.Listen(type);
    }
}

void WebMaskEdit::ShowState()
{
    const MaskEditState& state = maskEdit_.State();
    element_.SetProperty("value", dom::Text(state.Content()));
    const int anchor = state.HasSelection() ? state.Anchor() : state.Cursor();
    const int cursor = state.Cursor();
    element_.SelectRange(std::min(anchor, cursor), std::max(anchor, cursor), cursor < anchor ? "backward" : "forward");
}

void WebMaskEdit::Beep()
{
    // The page has no system beep; the field flashes instead.
    element_.Flash("refused");
}

void WebMaskEdit::HandleEvent(const std::string& type, const val& event)
{
    if (composition_.Handled(type, event)) {
        return;
    }
    if (type == "beforeinput") {
        HandleInput(event);
    } else if (type == "input") {
        // Only a change the page could not cancel comes this far.
        ShowContentAgain();
    } else if (type == "mousedown") {
        middlePress_ = event["button"].as<int>() == 1;
    } else if (type == "select") {
        FollowSelection();
    } else if (type == "drop") {
        event.call<void>("preventDefault");
    }
}

void WebMaskEdit::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.SetProperty("disabled", enabled ? 0 : 1);
}

void WebMaskEdit::BeforeWindowInput()
{
    FollowSelection();
    // A middle press's paste comes before any key.
    middlePress_ = false;
}

void WebMaskEdit::FollowSelection()
{
    const val& field = element_.Live();
    const int start = field["selectionStart"].as<int>();
    const int end = field["selectionEnd"].as<int>();
    const bool backward = field["selectionDirection"].as<std::string>() == "backward";
    maskEdit_.Perform(SelectCommand(backward ? end : start, backward ? start : end));
}

void WebMaskEdit::HandleInput(const val& event)
{
    // Every edit goes through the control; the browser changes nothing itself.
    event.call<void>("preventDefault");
    FollowSelection();
    const std::optional<EditCommand> command = EditCommandOf(event, std::exchange(middlePress_, false));
    if (command) {
        // A cut's text is on the clipboard already: the browser put the selection there.
        maskEdit_.Perform(*command);
    } else {
        ShowState();
    }
}

void WebMaskEdit::Type(const val& text)
{
    maskEdit_.Perform({EditAction::Type, text.as<std::string>()});
}

void WebMaskEdit::TakeComposition()
{
    const TextChange change = composition_.Outcome(val(dom::Text(maskEdit_.State().Content())));
    maskEdit_.Perform(SelectCommand(change.start, change.end));
    if (change.inserted["length"].as<int>() > 0) {
        Type(change.inserted);
    } else if (change.start < change.end) {
        maskEdit_.Perform({EditAction::Delete, {}});
    } else {
        ShowState();
    }
}

void WebMaskEdit::ShowContentAgain()
{
    if (!element_.Live()["value"].strictlyEquals(val(dom::Text(maskEdit_.State().Content())))) {
        ShowState();
    }
}
