// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tcontrol.h"

#include "controls/control_failures.h"
#include "controls/focus_exit.h"

#include <QWidget>

// Adds enabling, showing and focus rules to a Qt widget that it refers to but does not own.
// SetEnabled and SetVisible first give up a focus held inside the widget; SetFocus first asks the
// present holder.
TControl::TControl(QWidget& widget)
    : widget_(widget)
{
}

bool TControl::Enabled() const
{
    // The flag marks only an explicit disabling, so a control in a disabled container still reads
    // as enabled.
    return !widget_.testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled)
{
    // Must come first: Qt would otherwise pass the focus on to the next widget by itself.
    if (!enabled) {
        ReleaseFocus();
    }
    widget_.setEnabled(enabled);
}

bool TControl::Visible() const
{
    return !widget_.isHidden();
}

void TControl::SetVisible(bool visible)
{
    if (!visible) {
        ReleaseFocus();
    }
    widget_.setVisible(visible);
}

void TControl::SetFocus()
{
    // Unlike Enabled and Visible, this counts the containers too. isVisibleTo also holds while the
    // window itself is not yet shown.
    if (!widget_.isEnabled() || !widget_.isVisibleTo(widget_.window())) {
        throw FocusFailure();
    }
    QWidget* const focused = widget_.window()->focusWidget();
    if (focused == &widget_) {
        return;
    }
    // A refusal is thrown here and ends the step.
    static_cast<void>(FocusMayLeave(Of(focused), FocusRequest::BySetFocus));
    widget_.setFocus(Qt::OtherFocusReason);
}

TControl* TControl::Of(QWidget* widget)
{
    return dynamic_cast<TControl*>(widget);
}

void TControl::ReleaseFocus()
{
    // So that no control has the focus until the user or a step moves it.
    QWidget* const window = widget_.window();
    QWidget* const focused = window->focusWidget();
    // Focus outside this control and its children is left alone, and a window cannot hand the
    // focus to itself.
    if (window == &widget_ || focused == nullptr || (focused != &widget_ && !widget_.isAncestorOf(focused))) {
        return;
    }
    static_cast<void>(FocusMayLeave(Of(focused), FocusRequest::ByStep));
    window->setFocus(Qt::OtherFocusReason);
}
