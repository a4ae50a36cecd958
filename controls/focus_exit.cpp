// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/focus_exit.h"

#include "controls/event_dispatch.h"
#include "controls/focus_holder.h"
#include "controls/guarded_call.h"
#include "base/failure.h"

bool FocusMayLeave(FocusHolder* holder, FocusRequest request)
{
    if (holder == nullptr) {
        return true;
    }
    switch (request) {
    case FocusRequest::ByStep:
        holder->DiscardRefusedChange();
        return true;
    case FocusRequest::BySetFocus:
        holder->CheckFocusExit();
        return true;
    case FocusRequest::ByUser:
        break;
    }
    try {
        GuardedCall([holder] { holder->CheckFocusExit(); });
        return true;
    } catch (const Failure& refusal) {
        EventDispatch::Instance().ShowFailure(refusal.what());
        return false;
    }
}
