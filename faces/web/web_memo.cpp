// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_memo.h"

#include "faces/web/dom.h"
#include "controls/memo_text.h"
#include "controls/tmemo.h"

#include <algorithm>

using emscripten::val;

namespace {

// The memo's text as its text area holds it.
std::string TextAreaLines(const std::string& text)
{
    return dom::Text(WithLfLineBreaks(text));
}

} // namespace

WebMemo::WebMemo(TMemo& memo, const dom::Element& parent)
    : WebView(memo, "textarea", parent)
    , memo_(memo)
    , composition_(element_, *this)
{
    element_.SetProperty("spellcheck", 0);
    element_.Listen("beforeinput");
    element_.Listen("input");
}

void WebMemo::ShowState()
{
    ShowText(memo_.Text());
}

void WebMemo::ShowText(const std::string& text)
{
    element_.SetProperty("value", TextAreaLines(text));
}

void WebMemo::ShowWordWrap(bool wordWrap)
{
    element_.SetProperty("wrap", std::string(wordWrap ? "soft" : "off"));
}

void WebMemo::ShowScrollBars(TScrollStyle scrollBars)
{
    const bool horizontal = scrollBars == TScrollStyle::ssHorizontal || scrollBars == TScrollStyle::ssBoth;
    const bool vertical = scrollBars == TScrollStyle::ssVertical || scrollBars == TScrollStyle::ssBoth;
    element_.SetStyle("overflow-x", horizontal ? "scroll" : "hidden");
    element_.SetStyle("overflow-y", vertical ? "scroll" : "hidden");
}

void WebMemo::HandleEvent(const std::string& type, const val& event)
{
    if (composition_.Handled(type, event)) {
        return;
    }
    if (type == "input") {
        TakeUserText();
        return;
    }
    // An insertion the page does not let us cancel is taken by the rules when its input event comes.
    const std::string inputType = event["inputType"].as<std::string>();
    if (!event["cancelable"].as<bool>()) {
        return;
    }
    if (inputType == "insertText" || inputType == "insertReplacementText" || inputType == "insertFromPaste"
        || inputType == "insertFromDrop" || inputType == "insertLineBreak" || inputType == "insertParagraph") {
        event.call<void>("preventDefault");
        const bool lineBreak = inputType == "insertLineBreak" || inputType == "insertParagraph";
        InsertUserText(lineBreak ? val("\n") : dom::InsertedText(event));
    }
}

void WebMemo::ShowEnabledState(bool enabled)
{
    WebView::ShowEnabledState(enabled);
    element_.SetProperty("disabled", enabled ? 0 : 1);
}

void WebMemo::InsertUserText(const val& input)
{
    const val& field = element_.Live();
    const val value = field["value"];
    int start = field["selectionStart"].as<int>();
    const int end = field["selectionEnd"].as<int>();
    const AcceptedInsertion inserted = memo_.InsertedInput(
        input.as<std::string>(), value.call<std::string>("substring", start, end),
        value.call<std::string>("substring", std::max(start - 1, 0), start));
    if (inserted.text.empty()) {
        return;
    }
    if (inserted.replacesCharacterBefore) {
        --start;
    }
    element_.ReplaceRange(TextAreaLines(inserted.text), start, end);
    TakeUserText();
}

void WebMemo::TakeUserText()
{
    // What the memo does not take leaves the text area again, the cursor at the end.
    if (!memo_.UserEdited(element_.Live()["value"].as<std::string>())) {
        ShowText(memo_.Text());
    } else {
        ShowContentAgain();
    }
}

void WebMemo::TakeComposition()
{
    const std::string held = TextAreaLines(memo_.Text());
    const TextChange change = composition_.Outcome(val(held));
    element_.SetProperty("value", held);
    element_.SelectRange(change.start, change.end, "none");
    if (change.inserted["length"].as<int>() > 0) {
        InsertUserText(change.inserted);
    } else if (change.start < change.end) {
        element_.ReplaceRange(std::string(), change.start, change.end);
        TakeUserText();
    }
}

void WebMemo::ShowContentAgain()
{
    if (!element_.Live()["value"].strictlyEquals(val(TextAreaLines(memo_.Text())))) {
        ShowText(memo_.Text());
    }
}
