// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class RandomSource;
class TForm;

// The toolkit's part of the application object, made by a face: it starts
// the toolkit, installs the face's ControlFace, chooses the random source and
// shows the failure box. TApplication holds one for as long as it lives.
class ApplicationFace {
public:
    virtual ~ApplicationFace() = default;
    ApplicationFace(const ApplicationFace&) = delete;
    ApplicationFace& operator=(const ApplicationFace&) = delete;

    // The path of the program file; its name is the failure box's caption.
    [[nodiscard]] virtual std::string ProgramPath() const = 0;

    // The platform's source of random numbers.
    [[nodiscard]] virtual RandomSource& Random() = 0;

    // Shows a failure box: its caption and text, UTF-8.
    virtual void ShowFailure(const std::string& title, const std::string& text) = 0;
    // Whether the box is still open when ShowFailure returns; the face then
    // tells TApplication::FailureBoxClosed when the user has closed it.
    [[nodiscard]] virtual bool FailureBoxStaysOpen() const { return false; }

    // Ends what a failure box interrupts, such as a held mouse button.
    virtual void EndInterruptedInput() {}

    // Loads the toolkit's German texts for its own dialogs and menus, and the program's icon.
    virtual void Initialize() {}

    // Shows the main window and handles events. Returns the program's exit
    // code once they have ended, or nothing when the events go on after main
    // has returned, as on the page.
    [[nodiscard]] virtual std::optional<int> Run(TForm& mainWindow) = 0;

protected:
    ApplicationFace() = default;
};
