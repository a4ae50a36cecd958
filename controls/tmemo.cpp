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

std::string TMemo::AcceptedInput(const std::string& cp1252Input, const std::string& replaced) const
{
    const std::size_t kept = CountedLength(text_) - CountedLength(WithCrLfLineBreaks(replaced));
    return InsertedUserText(cp1252Input, kept, maxLength_);
}

bool TMemo::UserEdited(const std::string& cp1252Text)
{
    std::string text = AcceptedUserText(cp1252Text);
    const bool takenWhole = text == WithCrLfLineBreaks(cp1252Text);
    const std::size_t length = CountedLength(text);
    if (maxLength_ > 0 && length > static_cast<std::size_t>(maxLength_) && length > CountedLength(text_)) {
        return false;
    }
    if (text != text_) {
        text_ = std::move(text);
        EventDispatch::Instance().Dispatch(this, OnChange);
    }
    return takenWhole;
}
