// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tobject.h"

#include <functional>
#include <string>
#include <string_view>

// The one boundary between a face's events and the program's handlers: it
// runs a handler, and a failure that ends the handler is shown here, in the
// failure box, and goes no further. One exists while a face runs.
class EventDispatch {
public:
    // Shows a failure box: its caption and text, UTF-8.
    using FailureDisplay = std::function<void(const std::string& title, const std::string& text)>;

    // title is the caption of every failure box; beforeFailureShown lets the
    // face end what the box interrupts, such as a mouse capture.
    EventDispatch(std::string title, FailureDisplay display, std::function<void()> beforeFailureShown = {});
    ~EventDispatch();
    EventDispatch(const EventDispatch&) = delete;
    EventDispatch& operator=(const EventDispatch&) = delete;

    // The one that exists; it must.
    [[nodiscard]] static EventDispatch& Instance();

    [[nodiscard]] const std::string& Title() const;

    // Runs the handler, if any; a failure it raises ends it and is shown.
    // Views follow the controls once, when the outermost handler ends.
    void Dispatch(TObject* sender, const TNotifyEvent& handler);

    // Shows a failure's message (UTF-8), with the box's full-stop rule,
    // after the window has come up to the state the failure left.
    void ShowFailure(std::string_view message);

    void SetFailureDisplay(FailureDisplay display);
    // A display that shows the box modally returns when the user has closed
    // it; one that leaves its box open on return (the page's) says so, and
    // its face reports the closing (FailureBoxClosed).
    void SetFailureBoxStaysOpen(bool staysOpen);

    // Whether a failure box is open; while it is, the window takes no input.
    [[nodiscard]] bool FailureShown() const;
    // The user closed the failure box: the window gets its focus back (the
    // handler given to OnFailureBoxClosed).
    void FailureBoxClosed();
    void OnFailureBoxClosed(std::function<void()> handler);

private:
    std::string title_;
    FailureDisplay display_;
    std::function<void()> beforeFailureShown_;
    std::function<void()> failureBoxClosed_;
    bool boxStaysOpen_ = false;
    bool failureShown_ = false;
};
