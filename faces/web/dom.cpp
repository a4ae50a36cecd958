// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/dom.h"

#include "base/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <unordered_map>

using emscripten::val;

namespace dom {
namespace {

// The controls by the number their element carries.
std::unordered_map<int, TControl*>& Registry()
{
    static std::unordered_map<int, TControl*> registry;
    return registry;
}

int nextNumber = 1;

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
    val::global("document")["documentElement"]["style"].call<void>("setProperty", std::string("--window-px"), std::string(length.data()));
}

const char* ColourName(TextColour colour)
{
    switch (colour) {
    case TextColour::Black:
        return "#000000";
    case TextColour::Red:
        // A shade darker than the desktop's pure red: small text on the
        // window's grey then has the contrast of 4.5 to 1 that WCAG asks.
        return "#d80000";
    case TextColour::Blue:
        return "#0000ff";
    case TextColour::WindowText:
        break;
    }
    return "";
}

// Whether the page carries the family (make_shell.py), once for each pixel
// size the window sets it in; a family set narrowed is carried narrowed.
bool Carried(const char* family)
{
    static const val carried = val::module_property("carriedFamilies");
    return carried.call<bool>("includes", std::string(family));
}

// The font's family list for the page: the first of its families that the
// page carries, as the page names it (once per pixel size, with the desktop's
// advances at that size), then the browser's own sans-serif.
std::string CarriedFamily(const FontSpec& font)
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

} // namespace

val Create(const char* tag, const val& parent)
{
    val element = val::global("document").call<val>("createElement", std::string(tag));
    if (!parent.isNull() && !parent.isUndefined()) {
        parent.call<void>("appendChild", element);
    }
    return element;
}

val Text(const std::string& cp1252Text)
{
    return val(Cp1252ToUtf8(cp1252Text));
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

std::string Px(int pixels)
{
    return "calc(var(--window-px) * " + std::to_string(pixels) + ")";
}

namespace {

// A box the page reports in its pixels, in the window's own.
Extent InWindowPixels(const val& rect)
{
    return {rect["left"].as<double>() / windowPixel, rect["top"].as<double>() / windowPixel,
            rect["width"].as<double>() / windowPixel, rect["height"].as<double>() / windowPixel};
}

} // namespace

Extent WindowExtent(const val& boxed)
{
    return InWindowPixels(boxed.call<val>("getBoundingClientRect"));
}

Extent CharacterExtent(const val& text, std::size_t index)
{
    val range = val::global("document").call<val>("createRange");
    range.call<void>("setStart", text, index);
    range.call<void>("setEnd", text, index + 1);
    // For a character that begins a wrapped line WebKit also reports an empty
    // box at the end of the line before; the character's own box comes last.
    const val boxes = range.call<val>("getClientRects");
    const int count = boxes["length"].as<int>();
    return count > 0 ? InWindowPixels(boxes[count - 1]) : WindowExtent(range);
}

void Place(const val& element, const Box& box)
{
    val style = element["style"];
    style.set("left", Px(box.left));
    style.set("top", Px(box.top));
    style.set("width", Px(box.width));
    style.set("height", Px(box.height));
}

void Focus(const val& element)
{
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

void SetFont(const val& element, const FontSpec& font)
{
    FitWindowPixelTo(font.pixelHeight);
    val style = element["style"];
    style.set("fontFamily", CarriedFamily(font));
    style.set("fontSize", Px(font.pixelHeight));
    style.set("fontWeight", font.bold ? "bold" : "normal");
}

void SetTextColour(const val& element, TextColour colour)
{
    element["style"].set("color", ColourName(colour));
}

void SetDisabledTextColour(const val& element, Rgb colour)
{
    const std::string css = "rgb(" + std::to_string(colour.red) + " " + std::to_string(colour.green) + " "
                            + std::to_string(colour.blue) + ")";
    element["style"].call<void>("setProperty", std::string("--disabled-text"), css);
}

void Register(const val& element, TControl& control)
{
    const int number = nextNumber++;
    Registry()[number] = &control;
    element["dataset"].set("control", number);
}

void Unregister(const val& element)
{
    Registry().erase(std::stoi(element["dataset"]["control"].as<std::string>()));
}

TControl* ControlOf(val element)
{
    for (; !element.isNull() && !element.isUndefined(); element = element["parentElement"]) {
        const val number = element["dataset"]["control"];
        if (!number.isUndefined()) {
            const auto found = Registry().find(std::stoi(number.as<std::string>()));
            return found != Registry().end() ? found->second : nullptr;
        }
    }
    return nullptr;
}

void Listen(const val& element, const char* type)
{
    val::module_property("listen")(element, std::string(type));
}

} // namespace dom
