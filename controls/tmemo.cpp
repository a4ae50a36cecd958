// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tmemo.h"

#include "controls/control_face.h"
#include "controls/event_dispatch.h"
#include "controls/memo_text.h"

#include <utility>

TMemo::TMemo(TControl* parent)
    : TControl(parent, FocusKind::ByTabAndPress)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
{
    view_.ShowWordWrap(wordWrap_);
}

const std::string& TMemo::Text() const
{
    return text_;
}

void TMemo::SetText(const std::string& cp1252Text)
{
    // Compared as it is held, so that another form of the same line breaks changes nothing.
    std::string held = WithCrLfLineBreaks(cp1252Text);
    if (held == text_) {
        return;
    }
    text_ = std::move(held);
    RequestViewUpdate();
    if (OnChange) {
        OnChange(this);
    }
}

void TMemo::ApplyViewUpdate()
{
    view_.ShowText(text_);
}

int TMemo::MaxLength() const
{
    return maxLength_;
}

void TMemo::SetMaxLength(int maxLength)
{
    maxLength_ = maxLength;
}

bool TMemo::WordWrap() const
{
    return wordWrap_;
}

void TMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    view_.ShowWordWrap(wordWrap);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    view_.ShowScrollBars(scrollBars);
}

AcceptedInsertion TMemo::InsertedInput(std::string_view utf8Input, std::string_view utf8Replaced,
                                        std::string_view utf8CharacterBefore) const
{
    // A mark composes with the character before the cursor, not over a selection.
    AcceptedInsertion insertion =
        AcceptedInput(utf8Input, utf8Replaced.empty() ? utf8CharacterBefore : std::string_view(), LineBreaks::AsCrLf);
    std::size_t replaced = CountedLength(Accepted(utf8Replaced, LineBreaks::AsCrLf).text);
    if (insertion.replacesCharacterBefore) {
        replaced += CountedLength(Accepted(utf8CharacterBefore, LineBreaks::AsCrLf).text);
    }
    insertion.text = FittingText(insertion.text, CountedLength(text_) - replaced, maxLength_);
    insertion.replacesCharacterBefore = insertion.replacesCharacterBefore && !insertion.text.empty();
    return insertion;
}

bool TMemo::UserEdited(std::string_view utf8Text)
{
    AcceptedText accepted = Accepted(utf8Text, LineBreaks::AsCrLf);
    const std::size_t length = CountedLength(accepted.text);
    if (maxLength_ > 0 && length > static_cast<std::size_t>(maxLength_) && length > CountedLength(text_)) {
        return false;
    }
    if (accepted.text != text_) {
        text_ = std::move(accepted.text);
        EventDispatch::Instance().Dispatch(this, OnChange);
    }
    return accepted.whole;
}
