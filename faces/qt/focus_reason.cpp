// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/focus_reason.h"

Qt::FocusReason FocusReasonOf(FocusCause cause)
{
    switch (cause) {
    case FocusCause::Tab:
        return Qt::TabFocusReason;
    case FocusCause::ShiftTab:
        return Qt::BacktabFocusReason;
    case FocusCause::Click:
        return Qt::MouseFocusReason;
    case FocusCause::Step:
    case FocusCause::WindowActivated:
    case FocusCause::FailureBoxClosed:
        break;
    }
    return Qt::OtherFocusReason;
}

FocusCause FocusCauseOf(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
        return FocusCause::Tab;
    case Qt::BacktabFocusReason:
        return FocusCause::ShiftTab;
    case Qt::MouseFocusReason:
        return FocusCause::Click;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return FocusCause::WindowActivated;
    default:
        return FocusCause::Step;
    }
}
