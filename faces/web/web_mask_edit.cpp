// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_mask_edit.h"

#include "faces/web/dom.h"
#include "controls/focus_exit.h"
#include "controls/tmaskedit.h"

using emscripten::val;

WebMaskEdit::WebMaskEdit(TMaskEdit& maskEdit, const val& parent)
    : WebView(maskEdit, "input", parent)
    , maskEdit_(maskEdit)
    , composition_(element_, *this)
{
    element_.set("type", std::string("text"));
    element_.set("spellcheck", false);
    element_.set("inputMode", std::string("numeric"));
    for (const char* type : {"beforeinput", "input", "keydown", "focus", "click", "select", "drop"}) {
        dom::Listen(element_, type);
    }
}

void WebMaskEdit::ShowState()
{
    const MaskEditState& state = maskEdit_.State();
    element_.set("value", dom::Text(state.Content()));
    const int anchor = state.HasSelection() ? state.Anchor() : state.Cursor();
    const int cursor = state.Cursor();
    element_.call<void>("setSelectionRange", std::min(anchor, cursor), std::max(anchor, cursor),
                        std::string(cursor < anchor ? "backward" : "forward"));
}

void WebMaskEdit::Beep()
{
    // The page has no system beep; the field flashes instead.
    element_["classList"].call<void>("remove", std::string("refused"));
    // Reading the layout lets the flash start again when it is still running.
    static_cast<void>(element_["offsetWidth"]);
    element_["classList"].call<void>("add", std::string("refused"));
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
    } else if (type == "keydown") {
        HandleKey(event);
    } else if (type == "focus") {
        // Coming back from the failure box is no move into the field.
        const bool returned = !event["relatedTarget"].isNull()
                              && !event["relatedTarget"].call<val>("closest", std::string("dialog")).isNull();
        maskEdit_.State().FocusArrived(returned ? FocusArrival::Returned : FocusArrival::MovedIn);
    } else if (type == "click") {
        FollowSelection();
        maskEdit_.Clicked();
    } else if (type == "select") {
        FollowSelection();
    } else if (type == "drop") {
        event.call<void>("preventDefault");
    }
}

void WebMaskEdit::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.set("disabled", !enabled);
}

void WebMaskEdit::FollowSelection()
{
    const int start = element_["selectionStart"].as<int>();
    const int end = element_["selectionEnd"].as<int>();
    const bool backward = element_["selectionDirection"].as<std::string>() == "backward";
    maskEdit_.State().Select(backward ? end : start, backward ? start : end);
}

void WebMaskEdit::HandleInput(const val& event)
{
    // Every edit goes through the state; the browser changes nothing itself.
    event.call<void>("preventDefault");
    FollowSelection();
    MaskEditState& state = maskEdit_.State();
    const std::string inputType = event["inputType"].as<std::string>();
    if (inputType == "deleteContentBackward") {
        maskEdit_.Edited(state.Backspace());
    } else if (inputType.rfind("delete", 0) == 0) {
        if (inputType == "deleteByCut") {
            maskEdit_.Edited({state.Cut().changed, false});
        } else {
            maskEdit_.Edited(state.Delete());
        }
    } else if (inputType.rfind("insert", 0) == 0) {
        maskEdit_.Edited(Type(dom::InsertedText(event)));
    } else {
        ShowState();
    }
}

void WebMaskEdit::HandleKey(const val& event)
{
    const std::string key = event["key"].as<std::string>();
    if (key == "Escape") {
        if (const MaskEditEscape escape = maskEdit_.State().Escape(); escape.used) {
            event.call<void>("preventDefault");
            maskEdit_.Edited({escape.changed, false});
        }
    } else if (key == "Enter" || key == "Tab") {
        // Enter and Tab check the content as a focus move would.
        if (!FocusMayLeave(&maskEdit_, FocusRequest::ByUser)) {
            event.call<void>("preventDefault");
        }
    }
}

MaskEditOutcome WebMaskEdit::Type(const val& text)
{
    MaskEditOutcome outcome = maskEdit_.State().Type(dom::Cp1252(text));
    outcome.refused = outcome.refused || !dom::HeldWhole(text);
    return outcome;
}

void WebMaskEdit::TakeComposition()
{
    MaskEditState& state = maskEdit_.State();
    const TextChange change = composition_.Outcome(dom::Text(state.Content()));
    state.Select(change.start, change.end);
    if (change.inserted["length"].as<int>() > 0) {
        maskEdit_.Edited(Type(change.inserted));
    } else if (change.start < change.end) {
        maskEdit_.Edited(state.Delete());
    } else {
        ShowState();
    }
}

void WebMaskEdit::ShowContentAgain()
{
    if (!element_["value"].strictlyEquals(dom::Text(maskEdit_.State().Content()))) {
        ShowState();
    }
}
