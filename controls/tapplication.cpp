// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tapplication.h"

#include "controls/tform.h"
#include "base/random_source.h"

#include <cassert>

namespace {

TApplication* instance = nullptr;

} // namespace

TApplication& TApplication::Instance()
{
    assert(instance != nullptr);
    return *instance;
}

RandomSource& TApplication::Random() const
{
    return *random_;
}

const std::string& TApplication::Title() const
{
    return dispatch_.Title();
}

void TApplication::Dispatch(TObject* sender, const TNotifyEvent& handler)
{
    dispatch_.Dispatch(sender, handler);
}

void TApplication::SetFailureDisplay(const FailureDisplay& display, bool boxStaysOpen)
{
    dispatch_.SetFailureDisplay(display, boxStaysOpen);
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

void TApplication::Register()
{
    instance = this;
}

void TApplication::Unregister()
{
    forms_.clear();
    instance = nullptr;
}
