// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tmemo.h"

#include "controls/control_face.h"
#include "controls/memo_text.h"

TMemo::TMemo(TControl* parent)
    : TCustomEdit(parent, FieldLines::Many)
    , view_(AdoptTextView(ControlFace::Current().MakeView(*this)))
{
    view_.ShowWordWrap(wordWrap_);
}

int TMemo::MaxLength() const
{
    return State().MaxLength();
}

void TMemo::SetMaxLength(int maxLength)
{
    EditState().SetMaxLength(maxLength);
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
    insertion.text = FittingText(insertion.text, CountedLength(Text()) - replaced, MaxLength());
    insertion.replacesCharacterBefore = insertion.replacesCharacterBefore && !insertion.text.empty();
    return insertion;
}
