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

WebLabel::WebLabel(TCustomLabel& label, const val& parent, Frame frame)
    : WebView(label, "div", parent)
{
    element_["classList"].call<void>("add", std::string(frame == Frame::Outline ? "static-text" : "label"));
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
    element_.call<void>("setAttribute", std::string("role"), std::string("note"));
    WebView::SetAccessibleName(name);
}

void WebLabel::ShowCaption(const std::string& caption)
{
    element_.set("textContent", dom::Text(::ShowCaption(caption).text));
    FitText();
}

void WebLabel::ShowWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    element_["style"].set("whiteSpace", wordWrap ? "pre-wrap" : "pre");
    FitText();
}

void WebLabel::ShowAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

Point WebLabel::TopLeftOf(std::size_t index) const
{
    const val text = element_["firstChild"];
    if (text.isNull()) {
        return {0, 0};
    }
    const dom::Extent character = dom::CharacterExtent(text, index);
    const dom::Extent box = dom::WindowExtent(element_);
    return {static_cast<int>(std::lround(character.left - box.left)), static_cast<int>(std::lround(character.top - box.top))};
}

void WebLabel::FitText()
{
    if (!autoSize_) {
        return;
    }
    val style = element_["style"];
    if (!wordWrap_) {
        style.set("width", std::string("max-content"));
    }
    style.set("height", std::string("auto"));
    measured_ = false;
}

const Box& WebLabel::MeasuredBox() const
{
    if (measured_) {
        return box_;
    }
    if (!wordWrap_) {
        // The empty text takes the width of one blank.
        val element = element_;
        const bool empty = element["textContent"].as<std::string>().empty();
        if (empty) {
            element.set("textContent", std::string(" "));
        }
        box_.width = Ceil(dom::WindowExtent(element).width);
        if (empty) {
            element.set("textContent", std::string());
        }
    }
    box_.height = Ceil(dom::WindowExtent(element_).height);
    measured_ = true;
    return box_;
}
