// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/event_dispatch.h"

#include "controls/deferred_view_update.h"
#include "controls/failure_box_content.h"
#include "controls/guarded_call.h"
#include "base/failure.h"

#include <cassert>
#include <exception>
#include <utility>

namespace {

EventDispatch* instance = nullptr;

} // namespace

EventDispatch::EventDispatch(std::string title, FailureDisplay display, std::function<void()> beforeFailureShown)
    : title_(std::move(title))
    , display_(std::move(display))
    , beforeFailureShown_(std::move(beforeFailureShown))
{
    instance = this;
}

EventDispatch::~EventDispatch()
{
    instance = nullptr;
}

EventDispatch& EventDispatch::Instance()
{
    assert(instance != nullptr);
    return *instance;
}

const std::string& EventDispatch::Title() const
{
    return title_;
}

void EventDispatch::Dispatch(TObject* sender, const TNotifyEvent& handler)
{
    if (!handler) {
        return;
    }
    try {
        const ViewUpdateBatch batch;
        GuardedCall([&handler, sender] { handler(sender); });
    } catch (const Failure& failure) {
        ShowFailure(failure.what());
    } catch (const std::exception&) {
        ShowFailure("Bei der Ausführung ist ein unerwarteter Fehler aufgetreten");
    }
}

void EventDispatch::ShowFailure(std::string_view message)
{
    ApplyDeferredViewUpdates();
    if (beforeFailureShown_) {
        beforeFailureShown_();
    }
    failureShown_ = true;
    display_(title_, FailureBoxText(message));
    if (!boxStaysOpen_) {
        FailureBoxClosed();
    }
}

void EventDispatch::SetFailureDisplay(FailureDisplay display)
{
    display_ = std::move(display);
}

void EventDispatch::SetFailureBoxStaysOpen(bool staysOpen)
{
    boxStaysOpen_ = staysOpen;
}

bool EventDispatch::FailureShown() const
{
    return failureShown_;
}

void EventDispatch::FailureBoxClosed()
{
    if (!std::exchange(failureShown_, false)) {
        return;
    }
    if (failureBoxClosed_) {
        failureBoxClosed_();
    }
}

void EventDispatch::OnFailureBoxClosed(std::function<void()> handler)
{
    failureBoxClosed_ = std::move(handler);
}
