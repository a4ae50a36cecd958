// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tapplication.h"

#include "controls/application_face.h"
#include "controls/failure_box_content.h"
#include "controls/tform.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace {

TApplication* instance = nullptr;

} // namespace

TApplication::TApplication(std::unique_ptr<ApplicationFace> face)
    : face_(std::move(face))
    , dispatch_(ApplicationTitle(face_->ProgramPath()),
                [this](const std::string& title, const std::string& text) { face_->ShowFailure(title, text); },
                [this] { face_->EndInterruptedInput(); })
{
    dispatch_.SetFailureBoxStaysOpen(face_->FailureBoxStaysOpen());
    assert(instance == nullptr);
    instance = this;
}

TApplication::~TApplication()
{
    // The forms end while the application still answers Instance().
    forms_.clear();
    instance = nullptr;
}

TApplication& TApplication::Instance()
{
    assert(instance != nullptr);
    return *instance;
}

void TApplication::Initialize()
{
    face_->Initialize();
}

RandomSource& TApplication::Random() const
{
    return face_->Random();
}

const std::string& TApplication::Title() const
{
    return dispatch_.Title();
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    const std::optional<int> exitCode = face_->Run(*forms_.front());
    if (!exitCode) {
        return 0;
    }
    // The events have ended: the window and then the toolkit end here, still
    // inside main, whatever the application object's own lifetime.
    forms_.clear();
    face_.reset();
    return *exitCode;
}

void TApplication::Dispatch(TObject* sender, const TNotifyEvent& handler)
{
    dispatch_.Dispatch(sender, handler);
}

void TApplication::SetFailureDisplay(const FailureDisplay& display)
{
    dispatch_.SetFailureDisplay(display);
}

void TApplication::FailureBoxClosed()
{
    dispatch_.FailureBoxClosed();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& adopted = *form;
    const bool mainWindow = forms_.empty();
    forms_.push_back(std::move(form));
    Dispatch(&adopted, adopted.OnCreate);
    if (mainWindow) {
        // The focus after a failure box goes back into the main window, as it
        // stood before the box; at the start it is on the first control.
        dispatch_.OnFailureBoxClosed([&adopted] { adopted.FailureBoxClosed(); });
        adopted.FocusFirstControl();
    }
}
