// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's part of the application object: the control face, the
// failure box as a modal dialog, the page's events and the accelerators.

#include "controls/tapplication.h"

#include "controls/control_views.h"
#include "controls/failure_box_content.h"
#include "controls/focus_order.h"
#include "controls/tform.h"
#include "faces/web/crypto_random_source.h"
#include "faces/web/dom.h"
#include "faces/web/dom_batch.h"
#include "faces/web/failure_box_look.h"
#include "faces/web/key_translation.h"
#include "faces/web/web_control_face.h"
#include "faces/web/web_view.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// The modal failure box: the title, the text and OK; the focus goes back
// where it was when the box closes.
void ShowFailureDialog(const std::string& title, const std::string& text)
{
    // The box takes the focus from the field as the step left it.
    dom::batch::Flush();
    val::module_property("showFailure")(val(title), val(text));
}

// Each call from the page applies what it changed in one batch as it returns.

// Hands an event of a control's element to its view.
void HandleEvent(const val& event)
{
    const dom::batch::FlushAtEnd flush;
    if (const TControl* const control = dom::ControlOf(event["currentTarget"])) {
        if (auto* const view = dynamic_cast<WebElement*>(&control->View())) {
            view->HandleEvent(event["type"].as<std::string>(), event);
        }
    }
}

// The main window, once it runs.
TForm* mainWindow = nullptr;

// A key pressed anywhere in the page, before any control takes it: the
// window decides whether it is an accelerator.
bool PressAccelerator(const val& keyEvent)
{
    const dom::batch::FlushAtEnd flush;
    return mainWindow != nullptr && mainWindow->PressAccelerator(KeyStrokeOf(keyEvent));
}

// What a mouse press on the element does to the focus, as the core answers
// it: "stays" (the page keeps the focus where it is), "moves" or "refused"
// (the refusal is shown in the failure box and the press is dropped).
std::string PressFocusOn(const val& target)
{
    const dom::batch::FlushAtEnd flush;
    switch (PressFocus(dom::ControlOf(target), FocusedControlOfPage())) {
    case PressOutcome::FocusMoves:
        return "moves";
    case PressOutcome::Refused:
        return "refused";
    case PressOutcome::FocusStays:
        break;
    }
    return "stays";
}

// Tab (forward) or Shift+Tab in the window, in the core's tab order.
void MoveFocusByTab(bool forward)
{
    const dom::batch::FlushAtEnd flush;
    const TControl* const target = mainWindow != nullptr ? TabTarget(*mainWindow, forward) : nullptr;
    if (target == nullptr) {
        return;
    }
    target->View().TakeFocus();
    // As the browser's own Tab does, a one-line field comes with its text selected.
    const val focused = dom::ActiveElement();
    if (focused["tagName"].as<std::string>() == "INPUT") {
        focused.call<void>("select");
    }
}

// Tells the control of the element that the page's focus came to it.
void FocusArrivedAt(const val& target)
{
    const dom::batch::FlushAtEnd flush;
    if (TControl* const control = dom::ControlOf(target)) {
        control->FocusArrived();
    }
}

EMSCRIPTEN_BINDINGS(web_face)
{
    emscripten::function("handleEvent", &HandleEvent);
    emscripten::function("pressFocus", &PressFocusOn);
    emscripten::function("moveFocusByTab", &MoveFocusByTab);
    emscripten::function("focusArrived", &FocusArrivedAt);
    emscripten::function("pressAccelerator", &PressAccelerator);
}

} // namespace

// The page and what the face installs in it.
// Each face defines this class, and a program links one face.
// cppcheck-suppress ctuOneDefinitionRuleViolation
class ApplicationFace {
public:
    WebControlFace controls;
};

TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : face_(std::make_unique<ApplicationFace>())
    , random_(std::make_unique<CryptoRandomSource>())
    // The page's file stands for the program file: its name is the failure box's caption.
    , dispatch_(ApplicationTitle(val::global("decodeURIComponent")(val::global("location")["pathname"]).as<std::string>()),
                ShowFailureDialog)
{
    Register();
}

TApplication::~TApplication()
{
    Unregister();
}

void TApplication::Initialize()
{
    ShowFailureBoxLook();
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    mainWindow = forms_.front().get();
    // The window takes the place of the one the page showed while the program started.
    dom::batch::Flush();
    val::global("showProgramWindow")();
    // The page keeps handling events after main ends (app/page_main.cpp).
    return 0;
}
