// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/event_dispatch.h"
#include "controls/tobject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ApplicationFace;
class RandomSource;
class TForm;

// The application object: owns the face's toolkit (ApplicationFace), the
// forms and the one dispatch through which every event reaches a handler.
class TApplication : public TObject {
public:
    using FailureDisplay = EventDispatch::FailureDisplay;

    // The face starts its toolkit as it is made; the application keeps it.
    explicit TApplication(std::unique_ptr<ApplicationFace> face);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The one application object; it must exist.
    [[nodiscard]] static TApplication& Instance();

    // Loads the toolkit's German texts for its own dialogs and menus, and the program's icon.
    void Initialize();

    // The program file's name after the last path separator and before the
    // first dot, every letter after the first in lower case.
    [[nodiscard]] const std::string& Title() const;

    // The platform's source of random numbers, for as long as the application lives.
    [[nodiscard]] RandomSource& Random() const;

    // Builds a form, runs its OnCreate and keeps it; the first form is the main window.
    template <class Form, class... Args>
    Form& CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& created = *form;
        AdoptForm(std::move(form));
        return created;
    }

    // Shows the main window centred on the screen and handles events until it
    // closes; then the forms end, and the toolkit after them, before Run
    // returns. On the page Run returns at once, and the window handles the
    // events after main has returned.
    int Run();

    // Runs a handler; a failure it raises ends it and is shown (EventDispatch).
    void Dispatch(TObject* sender, const TNotifyEvent& handler);

    // Replaces the failure box, as tests do to record what it would show.
    void SetFailureDisplay(const FailureDisplay& display);

    // The face's failure box that stays open on return has closed.
    void FailureBoxClosed();

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<ApplicationFace> face_;
    EventDispatch dispatch_;
    // Destroyed before the face, whose toolkit their views need.
    std::vector<std::unique_ptr<TForm>> forms_;
};
