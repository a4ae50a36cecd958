// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/composition.h"

#include <algorithm>

using emscripten::val;

namespace {

// An input or key event that belongs to a composition, also when it comes
// after the composition's end.
bool OfComposition(const std::string& type, const val& event)
{
    if (event["isComposing"].isTrue()) {
        return true;
    }
    if (type == "keydown") {
        // The key that an input method took, as the browser reports it.
        return event["keyCode"].as<int>() == 229;
    }
    if (type == "select") {
        return false;
    }
    const std::string inputType = event["inputType"].as<std::string>();
    return inputType == "insertCompositionText" || inputType == "deleteCompositionText"
           || inputType == "insertFromComposition";
}

int CodeAt(const val& text, int index)
{
    return text.call<int>("charCodeAt", index);
}

} // namespace

Composition::Composition(const dom::Element& element, ComposedField& field)
    : element_(element)
    , field_(field)
{
    element_.Listen("compositionstart");
    element_.Listen("compositionend");
}

bool Composition::Handled(const std::string& type, const val& event)
{
    if (type == "compositionstart") {
        running_ = true;
        selectionStart_ = element_.Live()["selectionStart"].as<int>();
        selectionEnd_ = element_.Live()["selectionEnd"].as<int>();
    } else if (type == "compositionend") {
        running_ = false;
        field_.TakeComposition();
    } else {
        const bool edit = type == "beforeinput" || type == "input" || type == "keydown" || type == "select";
        if (!edit || !(running_ || OfComposition(type, event))) {
            return false;
        }
        if (!running_ && type == "input") {
            field_.ShowContentAgain();
        }
    }
    return true;
}

TextChange Composition::Outcome(const val& textBefore) const
{
    const val textAfter = element_.Live()["value"];
    const int lengthBefore = textBefore["length"].as<int>();
    const int lengthAfter = textAfter["length"].as<int>();
    // The text before the selection and after it stays, as far as it still reads the same.
    const int start = std::clamp(selectionStart_, 0, lengthBefore);
    const int end = std::clamp(selectionEnd_, start, lengthBefore);
    int kept = 0;
    while (kept < start && kept < lengthAfter && CodeAt(textBefore, kept) == CodeAt(textAfter, kept)) {
        ++kept;
    }
    int keptAtEnd = 0;
    while (keptAtEnd < lengthBefore - end && keptAtEnd < lengthAfter - kept
           && CodeAt(textBefore, lengthBefore - 1 - keptAtEnd) == CodeAt(textAfter, lengthAfter - 1 - keptAtEnd)) {
        ++keptAtEnd;
    }
    return {kept, lengthBefore - keptAtEnd, textAfter.call<val>("substring", kept, lengthAfter - keptAtEnd)};
}
