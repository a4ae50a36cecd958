// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tcustomlabel.h"

#include "controls/caption_marks.h"
#include "controls/control_views.h"
#include "base/cp1252.h"

#include <utility>

namespace {

// Blanks, line breaks and the no-break space (0xA0).
bool IsBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r') || character == '\xA0';
}

// The caption as a reader says it: without the marks and the breaks of the
// box, a list without the blank it starts with.
std::string SpokenCaption(const std::string& caption)
{
    std::string spoken;
    bool blank = false;
    for (const char character : ShowCaption(caption).text) {
        if (IsBlank(character)) {
            blank = !spoken.empty();
            continue;
        }
        if (blank) {
            spoken += ' ';
            blank = false;
        }
        spoken += character;
    }
    return spoken;
}

} // namespace

TCustomLabel::TCustomLabel(TControl* parent)
    : TControl(parent, FocusKind::None)
{
}

void TCustomLabel::AdoptView(std::unique_ptr<LabelView> view)
{
    view_ = &Adopt(std::move(view));
}

const std::string& TCustomLabel::Caption() const
{
    return caption_;
}

void TCustomLabel::SetCaption(const std::string& cp1252Caption)
{
    if (cp1252Caption == caption_) {
        return;
    }
    // Copied into the caption's own storage, which grows with a list and is
    // reused for each append.
    caption_ = cp1252Caption;
    RequestViewUpdate();
}

void TCustomLabel::ApplyViewUpdate()
{
    view_->ShowCaption(caption_);
    ShowAccessibleName();
}

void TCustomLabel::SetMeaning(const std::string& meaning)
{
    meaning_ = meaning;
    ShowAccessibleName();
}

bool TCustomLabel::WordWrap() const
{
    return wordWrap_;
}

void TCustomLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    view_->ShowWordWrap(wordWrap);
}

Point TCustomLabel::TopLeftOf(std::size_t index) const
{
    return view_->TopLeftOf(index);
}

LabelView& TCustomLabel::Label() const
{
    return *view_;
}

void TCustomLabel::ShowAccessibleName()
{
    if (meaning_.empty()) {
        return;
    }
    const std::string spoken = SpokenCaption(caption_);
    SetAccessibleName(meaning_ + ": " + (spoken.empty() ? std::string("leer") : Cp1252ToUtf8(spoken)));
}
