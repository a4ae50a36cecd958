// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/dom.h"

#include "base/cp1252.h"
#include "faces/web/dom_batch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <unordered_map>

using emscripten::val;
using dom::batch::Name;
using dom::batch::Op;
using dom::batch::Write;
using dom::batch::WriteText;

namespace dom {
namespace {

// The controls by the number of their element.
std::unordered_map<std::int32_t, TControl*>& Registry()
{
    static std::unordered_map<std::int32_t, TControl*> registry;
    return registry;
}

TControl* RegisteredControl(std::int32_t number)
{
    const auto found = Registry().find(number);
    return found != Registry().end() ? found->second : nullptr;
}

// The page's table holds the root element and the body first (shell.html).
constexpr std::int32_t RootNumber = 1;
constexpr std::int32_t BodyNumber = 2;
std::int32_t nextNumber = BodyNumber + 1;

// The CSS pixels the page draws each of the window's pixels with.
double windowPixel = 1.0;

// Grows the window's pixel where the browser would draw text of this size
// larger, at its minimum font size: the whole window grows with the text,
// and every text keeps its place and its line breaks. Set before the text is
// measured, so that every measure is taken as the text is drawn.
void FitWindowPixelTo(int fontPixels)
{
    static const double minimumFontSize = val::module_property("minimumFontSize")().as<double>();
    const double needed = minimumFontSize / fontPixels;
    if (needed <= windowPixel) {
        return;
    }
    windowPixel = needed;
    // Formatted without streams, which would bring the locale machinery into the page.
    std::array<char, 32> length{};
    std::snprintf(length.data(), length.size(), "%.*gpx", std::numeric_limits<double>::max_digits10, windowPixel);
    Element::Root().SetStyle("--window-px", std::string(length.data()));
}

std::string Css(Rgb colour)
{
    return "rgb(" + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " + std::to_string(colour.blue)
           + ")";
}

// Whether the page carries the family (make_shell.py), once for each pixel
// size the window sets it in; a family set narrowed is carried narrowed.
bool Carried(const char* family)
{
    static const val carried = val::module_property("carriedFamilies");
    return carried.call<bool>("includes", std::string(family));
}

// A box the page reports in its pixels, in the window's own.
Extent InWindowPixels(const val& rect)
{
    return {rect["left"].as<double>() / windowPixel, rect["top"].as<double>() / windowPixel,
            rect["width"].as<double>() / windowPixel, rect["height"].as<double>() / windowPixel};
}

// An operation on the element with a name and a text.
void WriteNamed(Op op, std::int32_t element, const char* name, const std::string& text)
{
    const std::int32_t named = Name(name);
    Write(op, {element, named});
    WriteText(text);
}

} // namespace

Element Element::Create(const char* tag, const Element& parent)
{
    const Element created(nextNumber++);
    const std::int32_t tagName = Name(tag);
    Write(Op::Create, {created.number_, tagName, parent.number_});
    return created;
}

Element Element::Root()
{
    return Element(RootNumber);
}

Element Element::Body()
{
    return Element(BodyNumber);
}

const val& Element::Live() const
{
    batch::Flush();
    if (live_.isUndefined()) {
        static const val table = val::module_property("elements");
        live_ = table[number_];
    }
    return live_;
}

void Element::Append(const Element& child) const
{
    Write(Op::Append, {number_, child.number_});
}

void Element::BringToFront() const
{
    Write(Op::BringToFront, {number_});
}

void Element::Remove() const
{
    // A focused element that leaves the page may tell of it at once.
    Write(Op::Remove, {number_});
    batch::Flush();
}

void Element::Listen(const char* type) const
{
    const std::int32_t named = Name(type);
    Write(Op::Listen, {number_, named});
}

void Element::AddClass(const char* name) const
{
    const std::int32_t named = Name(name);
    Write(Op::AddClass, {number_, named});
}

void Element::Flash(const char* className) const
{
    const std::int32_t named = Name(className);
    Write(Op::Flash, {number_, named});
}

void Element::SetAttribute(const char* name, const std::string& utf8Value) const
{
    WriteNamed(Op::SetAttribute, number_, name, utf8Value);
}

void Element::RemoveAttribute(const char* name) const
{
    const std::int32_t named = Name(name);
    Write(Op::RemoveAttribute, {number_, named});
}

void Element::SetText(const std::string& utf8Text) const
{
    Write(Op::SetText, {number_});
    WriteText(utf8Text);
}

void Element::SetCaption(const std::string& before, const std::string& marked, const std::string& after) const
{
    Write(Op::SetCaption, {number_});
    WriteText(before);
    WriteText(marked);
    WriteText(after);
}

void Element::SetProperty(const char* name, const std::string& utf8Value) const
{
    WriteNamed(Op::SetString, number_, name, utf8Value);
}

void Element::SetProperty(const char* name, int value) const
{
    const std::int32_t named = Name(name);
    Write(Op::SetNumber, {number_, named, value});
}

void Element::SetStyle(const char* name, const std::string& value) const
{
    WriteNamed(Op::SetStyle, number_, name, value);
}

void Element::SetLength(const char* name, int windowPixels) const
{
    const std::int32_t named = Name(name);
    Write(Op::SetLength, {number_, named, windowPixels});
}

void Element::Place(const Box& box) const
{
    Write(Op::Place, {number_, box.left, box.top, box.width, box.height});
}

void Element::SelectRange(int start, int end, const char* direction) const
{
    const std::int32_t named = Name(direction);
    Write(Op::SelectRange, {number_, start, end, named});
}

void Element::ShowValue(const std::string& utf8Text) const
{
    Write(Op::ShowValue, {number_});
    WriteText(utf8Text);
}

void Element::Focus() const
{
    Write(Op::Focus, {number_});
    batch::Flush();
}

void Blur()
{
    Write(Op::Blur, {});
    batch::Flush();
}

void SetTitle(const std::string& utf8Title)
{
    Write(Op::Title, {});
    WriteText(utf8Title);
}

std::string Text(const std::string& cp1252Text)
{
    return Cp1252ToUtf8(cp1252Text);
}

val InsertedText(const val& inputEvent)
{
    const val data = inputEvent["data"];
    if (!data.isNull() && !data.isUndefined()) {
        return data;
    }
    const val transfer = inputEvent["dataTransfer"];
    return transfer.isNull() || transfer.isUndefined() ? val("") : transfer.call<val>("getData", std::string("text/plain"));
}

Extent WindowExtent(const val& boxed)
{
    batch::Flush();
    return InWindowPixels(boxed.call<val>("getBoundingClientRect"));
}

Extent CharacterExtent(const val& text, std::size_t index)
{
    batch::Flush();
    val range = val::global("document").call<val>("createRange");
    range.call<void>("setStart", text, index);
    range.call<void>("setEnd", text, index + 1);
    // For a character that begins a wrapped line WebKit also reports an empty
    // box at the end of the line before; the character's own box comes last.
    const val boxes = range.call<val>("getClientRects");
    const int count = boxes["length"].as<int>();
    return count > 0 ? InWindowPixels(boxes[count - 1]) : WindowExtent(range);
}

std::string FamilyList(const FontSpec& font)
{
    const auto carried = std::find_if(font.families.begin(), font.families.end(),
                                      [](const FontFamily& family) { return Carried(family.name); });
    const std::string size = " " + std::to_string(font.pixelHeight) + "px";
    if (carried == font.families.end()) {
        return "sans-serif";
    }
    const std::string stretch = carried->stretch == 100 ? "" : " " + std::to_string(carried->stretch);
    return "\"" + std::string(carried->name) + stretch + size + "\", sans-serif";
}

void SetFont(const Element& element, const FontSpec& font)
{
    FitWindowPixelTo(font.pixelHeight);
    element.SetStyle("font-family", FamilyList(font));
    element.SetLength("font-size", font.pixelHeight);
    element.SetStyle("font-weight", font.bold ? "bold" : "normal");
}

void SetTextColour(const Element& element, TextColour colour)
{
    // The window-text colour is the window's, which the element takes on.
    element.SetStyle("color", colour == TextColour::WindowText ? std::string() : Css(ColourOf(colour)));
}

void SetColourProperty(const Element& element, const char* property, Rgb colour)
{
    element.SetStyle(property, Css(colour));
}

void Register(const Element& element, TControl& control)
{
    Registry()[element.Number()] = &control;
    element.SetAttribute("data-control", std::to_string(element.Number()));
}

void Unregister(const Element& element)
{
    Registry().erase(element.Number());
}

TControl* ControlOf(const val& element)
{
    static const val controlOf = val::module_property("controlOf");
    return RegisteredControl(controlOf(element).as<std::int32_t>());
}

TControl* FocusedControl()
{
    // Without the batch: what moves the focus (Focus, Blur, Remove) is applied
    // at once, and the core lets the focus go before it disables or hides
    // the control holding it.
    static const val focusedControl = val::module_property("focusedControl");
    return RegisteredControl(focusedControl().as<std::int32_t>());
}

} // namespace dom
