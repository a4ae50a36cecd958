// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/web_view.h"

#include "faces/web/dom.h"

using emscripten::val;

WebElement::WebElement(TControl& control, const char* tag, const val& parent)
    : element_(dom::Create(tag, parent))
{
    element_["classList"].call<void>("add", std::string("control"));
    dom::Register(element_, control);
}

WebElement::~WebElement()
{
    dom::Unregister(element_);
    element_.call<void>("remove");
}

void WebElement::HandleEvent(const std::string& /*type*/, const val& /*event*/)
{
}

void WebElement::SetElementName(const std::string& name)
{
    element_["dataset"].set("name", name);
}

void WebElement::PlaceElement(const Box& box)
{
    dom::Place(element_, box);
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
    element_.call<void>("setAttribute", std::string(attribute), val(value));
}

void WebElement::BringElementToFront()
{
    element_["parentElement"].call<void>("appendChild", element_);
}

void WebElement::ShowElementVisible(bool visible)
{
    // Hidden, not taken out of the layout: a hidden label still measures its text.
    element_["style"].set("visibility", visible ? "" : "hidden");
}

void WebElement::ShowEnabledState(bool enabled)
{
    if (enabled) {
        element_.call<void>("removeAttribute", std::string("data-disabled"));
    } else {
        element_.call<void>("setAttribute", std::string("data-disabled"), std::string());
    }
}

val WebElement::FocusElement() const
{
    return element_;
}

void WebElement::TakeElementFocus() const
{
    dom::Focus(FocusElement());
}

val ElementOf(const TControl& control)
{
    return dynamic_cast<const WebElement&>(control.View()).Element();
}

val ParentElementOf(const TControl& control)
{
    return control.Parent() != nullptr ? ElementOf(*control.Parent()) : val::null();
}

TControl* FocusedControlOfPage()
{
    return dom::ControlOf(val::global("document")["activeElement"]);
}
