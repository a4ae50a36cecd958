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

void TApplication::SetFailureDisplay(const FailureDisplay& display)
{
    dispatch_.SetFailureDisplay(display);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& adopted = *form;
    forms_.push_back(std::move(form));
    Dispatch(&adopted, adopted.OnCreate);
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
