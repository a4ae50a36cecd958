// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/control_views.h"
#include "controls/tcontrol.h"
#include "faces/web/dom.h"

#include <emscripten/val.h>

#include <string>

// The element through which the face shows a control, and what every
// control shows in the DOM's terms. The element is absolutely placed in its
// parent's.
class WebElement {
public:
    WebElement(const WebElement&) = delete;
    WebElement& operator=(const WebElement&) = delete;

    [[nodiscard]] const dom::Element& Element() const { return element_; }

    // Takes an event of the element that the view listens to (dom::Element::Listen).
    virtual void HandleEvent(const std::string& type, const emscripten::val& event);

    // A key or a click goes to the window while the control holds the focus:
    // the control first takes what the browser changed in the element on its
    // own (a selection moved by the mouse, or by a key the control left to it).
    virtual void BeforeWindowInput();

protected:
    WebElement(TControl& control, const char* tag, const dom::Element& parent);
    virtual ~WebElement();

    void SetElementName(const std::string& name);
    void PlaceElement(const Box& box);
    void SetElementFont(const FontSpec& font);
    void SetElementColour(TextColour colour);
    void SetElementAttribute(const char* attribute, const std::string& value);
    // Later siblings are drawn above earlier ones.
    void BringElementToFront();
    void ShowElementVisible(bool visible);
    // A disabled control greys and blocks what lies inside it.
    virtual void ShowEnabledState(bool enabled);
    // The element that takes the keyboard focus for the control.
    [[nodiscard]] virtual dom::Element FocusElement() const;
    void TakeElementFocus() const;

    dom::Element element_;
};

// The element of a control's view.
[[nodiscard]] dom::Element ElementOf(const TControl& control);
// The element of a control's parent, inside which the control's element
// lies; none for a window.
[[nodiscard]] dom::Element ParentElementOf(const TControl& control);
// The control holding the page's focus, or nullptr.
[[nodiscard]] TControl* FocusedControlOfPage();

// A page element as the view of a control of the view's kind.
template <class View>
class WebView : public View, public WebElement {
public:
    void SetName(const std::string& name) override { SetElementName(name); }
    void Place(const Box& box) override
    {
        box_ = box;
        PlaceElement(box);
    }
    [[nodiscard]] Box Bounds() const override { return box_; }
    void SetFont(const FontSpec& font) override { SetElementFont(font); }
    void SetTextColour(TextColour colour) override { SetElementColour(colour); }
    void SetAccessibleName(const std::string& name) override { SetElementAttribute("aria-label", name); }
    void BringToFront() override { BringElementToFront(); }
    void ShowEnabled(bool enabled) override { ShowEnabledState(enabled); }
    void ShowVisible(bool visible) override { ShowElementVisible(visible); }
    [[nodiscard]] TControl* FocusedControl() const override { return FocusedControlOfPage(); }
    void TakeFocus(FocusCause /*cause*/) override { TakeElementFocus(); }

protected:
    WebView(TControl& control, const char* tag, const dom::Element& parent)
        : WebElement(control, tag, parent)
    {
    }

private:
    Box box_{};
};
