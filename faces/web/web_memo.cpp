// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_memo.h"

#include "controls/memo_text.h"

WebMemo::WebMemo(TMemo& memo, const dom::Element& parent)
    : WebTextField(memo, "textarea", parent)
{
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

std::string WebMemo::ShownContent() const
{
    // A text area holds each line break as one line feed.
    return WithLfLineBreaks(field_.Text());
}
