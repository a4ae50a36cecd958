// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_view.h"

using emscripten::val;

WebElement::WebElement(TControl& control, const char* tag, const dom::Element& parent)
    : element_(dom::Element::Create(tag, parent))
{
    element_.AddClass("control");
    dom::Register(element_, control);
}

WebElement::~WebElement()
{
    dom::Unregister(element_);
    element_.Remove();
}

void WebElement::HandleEvent(const std::string& /*type*/, const val& /*event*/)
{
}

void WebElement::BeforeWindowInput()
{
}

void WebElement::SetElementName(const std::string& name)
{
    element_.SetAttribute("data-name", name);
}

void WebElement::PlaceElement(const Box& box)
{
    element_.Place(box);
}

void WebElement::SetElementFont(const FontSpec& font)
{
    dom::SetFont(element_, font);
}

void WebElement::SetElementColour(TextColour colour)
{
    dom::SetTextColour(element_, colour);
}

void WebElement::SetElementAttribute(const char* attribute, const std::string& value)
{
    element_.SetAttribute(attribute, value);
}

void WebElement::BringElementToFront()
{
    element_.BringToFront();
}

void WebElement::ShowElementVisible(bool visible)
{
    // Hidden, not taken out of the layout: a hidden label still measures its text.
    element_.SetStyle("visibility", visible ? "" : "hidden");
}

void WebElement::ShowEnabledState(bool enabled)
{
    if (enabled) {
        element_.RemoveAttribute("data-disabled");
    } else {
        element_.SetAttribute("data-disabled", std::string());
    }
}

dom::Element WebElement::FocusElement() const
{
    return element_;
}

void WebElement::TakeElementFocus() const
{
    FocusElement().Focus();
}

dom::Element ElementOf(const TControl& control)
{
    return dynamic_cast<const WebElement&>(control.View()).Element();
}

dom::Element ParentElementOf(const TControl& control)
{
    return control.Parent() != nullptr ? ElementOf(*control.Parent()) : dom::Element();
}

TControl* FocusedControlOfPage()
{
    return dom::FocusedControl();
}
