// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's part of the application object: the control face, the
// failure box as a modal dialog, and the page's events for the window.

#include "faces/web/web_application.h"

#include "controls/control_views.h"
#include "controls/focus_order.h"
#include "controls/tapplication.h"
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

// The modal failure box: the title, the text and OK. The page tells of its
// closing (FailureBoxClosed).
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

// The page's input for the window, which the page hands on once the window
// has taken the place of the one it showed while the program started
// (shell.html). Each goes to the window's one entry, which decides it.

// A key or a click goes to the window: the focused control's view first
// takes what the browser changed on its own.
void BeforeWindowInput()
{
    if (const TControl* const focused = dom::FocusedControl()) {
        dynamic_cast<WebElement&>(focused->View()).BeforeWindowInput();
    }
}

// A key pressed anywhere in the page: the browser's own default is left
// undone where the window used the key.
void KeyDown(const val& event)
{
    const dom::batch::FlushAtEnd flush;
    if (TakenByInputMethod(event)) {
        return;
    }
    BeforeWindowInput();
    if (mainWindow->KeyDown(KeyStrokeOf(event))) {
        event.call<void>("preventDefault");
    }
}

// A mouse press or a tap on an element: the window moves the focus as it
// answers. Where the focus stays, the browser moves none either; a refused
// press goes no further, neither to the element nor, as the window drops
// it, to a click.
void Press(const val& event)
{
    const dom::batch::FlushAtEnd flush;
    switch (mainWindow->Press(dom::ControlOf(event["target"]))) {
    case PressOutcome::FocusMoves:
        return;
    case PressOutcome::Refused:
        event.call<void>("stopPropagation");
        break;
    case PressOutcome::FocusStays:
        break;
    }
    event.call<void>("preventDefault");
}

// The click that ends a press, on the element that both lie on: the window
// decides whether it clicks the control.
void Release(const val& event)
{
    const dom::batch::FlushAtEnd flush;
    BeforeWindowInput();
    mainWindow->Release(dom::ControlOf(event["target"]));
}

// Tells the control of the element that the page's focus came to it.
void FocusArrivedAt(const val& target)
{
    const dom::batch::FlushAtEnd flush;
    if (TControl* const control = dom::ControlOf(target)) {
        // The page names no cause: a move the core did not make is the browser's own.
        control->FocusArrived(FocusCause::WindowActivated);
    }
}

// The failure box has closed: the window gives the focus back as it held it.
void FailureBoxClosed()
{
    const dom::batch::FlushAtEnd flush;
    TApplication::Instance().FailureBoxClosed();
}

EMSCRIPTEN_BINDINGS(web_face)
{
    emscripten::function("handleEvent", &HandleEvent);
    emscripten::function("keyDown", &KeyDown);
    emscripten::function("press", &Press);
    emscripten::function("release", &Release);
    emscripten::function("focusArrived", &FocusArrivedAt);
    emscripten::function("typedInput", &TypedInputOf);
    emscripten::function("failureBoxClosed", &FailureBoxClosed);
}

// The page and what the face installs in it.
class WebApplicationFace final : public ApplicationFace {
public:
    // The page's file stands for the program file: its name is the failure box's caption.
    [[nodiscard]] std::string ProgramPath() const override
    {
        return val::global("decodeURIComponent")(val::global("location")["pathname"]).as<std::string>();
    }

    [[nodiscard]] RandomSource& Random() override { return random_; }

    void ShowFailure(const std::string& title, const std::string& text) override { ShowFailureDialog(title, text); }
    // The page's box stays open after the call; the page tells when it closes.
    [[nodiscard]] bool FailureBoxStaysOpen() const override { return true; }

    // The failure box takes its look from the core's declaration.
    void Initialize() override { ShowFailureBoxLook(); }

    // The window takes the place of the one the page showed while the program
    // started; the page goes on handling its events after main has returned.
    [[nodiscard]] std::optional<int> Run(TForm& window) override
    {
        mainWindow = &window;
        dom::batch::Flush();
        val::global("showProgramWindow")();
        return std::nullopt;
    }

private:
    WebControlFace controls_;
    CryptoRandomSource random_;
};

} // namespace

std::unique_ptr<ApplicationFace> MakeWebApplicationFace(int& /*argc*/, char** /*argv*/)
{
    return std::make_unique<WebApplicationFace>();
}
