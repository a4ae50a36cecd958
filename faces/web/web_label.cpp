// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_label.h"

#include "faces/web/dom.h"
#include "controls/caption_marks.h"
#include "controls/tcustomlabel.h"

#include <cmath>

using emscripten::val;

namespace {

int Ceil(double length)
{
    return static_cast<int>(std::ceil(length));
}

} // namespace

WebLabel::WebLabel(TCustomLabel& label, const dom::Element& parent, Frame frame)
    : WebView(label, "div", parent)
{
    element_.AddClass(frame == Frame::Outline ? "static-text" : "label");
}

void WebLabel::Place(const Box& box)
{
    box_ = box;
    WebView::Place(box);
    FitText();
}

void WebLabel::SetFont(const FontSpec& font)
{
    WebView::SetFont(font);
    FitText();
}

Box WebLabel::Bounds() const
{
    return MeasuredBox();
}

void WebLabel::SetAccessibleName(const std::string& name)
{
    // A named label is a note whose name reads meaning and value ("p: 23").
    element_.SetAttribute("role", "note");
    WebView::SetAccessibleName(name);
}

void WebLabel::ShowCaption(const std::string& caption)
{
    const std::string shown = dom::Text(::ShowCaption(caption).text);
    hasText_ = !shown.empty();
    element_.SetText(shown);
    FitText();
}

void WebLabel::ShowWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    element_.SetStyle("white-space", wordWrap ? "pre-wrap" : "pre");
    FitText();
}

void WebLabel::ShowAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

Point WebLabel::TopLeftOf(std::size_t index) const
{
    const val text = element_.Live()["firstChild"];
    if (text.isNull()) {
        return {0, 0};
    }
    const dom::Extent character = dom::CharacterExtent(text, index);
    const dom::Extent box = dom::WindowExtent(element_.Live());
    return {static_cast<int>(std::lround(character.left - box.left)), static_cast<int>(std::lround(character.top - box.top))};
}

void WebLabel::FitText()
{
    if (!autoSize_) {
        return;
    }
    if (!wordWrap_) {
        element_.SetStyle("width", "max-content");
    }
    element_.SetStyle("height", "auto");
    measured_ = false;
}

const Box& WebLabel::MeasuredBox() const
{
    if (measured_) {
        return box_;
    }
    if (!wordWrap_) {
        // The empty text takes the width of one blank.
        if (!hasText_) {
            element_.SetText(" ");
        }
        box_.width = Ceil(dom::WindowExtent(element_.Live()).width);
        if (!hasText_) {
            element_.SetText(std::string());
        }
    }
    box_.height = Ceil(dom::WindowExtent(element_.Live()).height);
    measured_ = true;
    return box_;
}
