// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/focus_exit.h"

#include "platform/failure.h"
#include "platform/widgets/tapplication.h"
#include "platform/widgets/tcontrol.h"

// Finds the control behind the focused widget and lets the request decide what a refusal does:
// drop the change, pass the exception on to the caller, or show it and return false. It moves no
// focus itself; the caller does that afterwards.
bool FocusMayLeave(QWidget* focused, FocusRequest request)
{
    TControl* const holder = TControl::Of(focused);
    // Also taken when nothing has the focus, as the cast of nullptr gives nullptr.
    if (holder == nullptr) {
        return true;
    }
    if (request == FocusRequest::ByPageChangeOfAStep) {
        holder->DiscardRefusedChange();
        return true;
    }
    if (request == FocusRequest::BySetFocus) {
        // The failure ends the running step.
        holder->CheckFocusExit();
        return true;
    }
    try {
        holder->CheckFocusExit();
        return true;
    } catch (const Failure& refusal) {
        TApplication::Instance().ShowFailure(QString::fromUtf8(refusal.what()));
        return false;
    }
}
