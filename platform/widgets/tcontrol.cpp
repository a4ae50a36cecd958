// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tcontrol.h"

#include "platform/widgets/focus_exit.h"
#include "platform/widgets/focus_failure.h"

#include <QWidget>

namespace {

// A control that is disabled or hidden while it holds the focus hands it to
// its window, so that no control has it until the user or a step moves it.
void HandFocusToWindow(QWidget& widget)
{
    QWidget* const window = widget.window();
    QWidget* const focused = window->focusWidget();
    if (window != &widget && focused != nullptr && (focused == &widget || widget.isAncestorOf(focused))) {
        window->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

TControl::TControl(QWidget& widget)
    : widget_(widget)
{
}

bool TControl::Enabled() const
{
    return !widget_.testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled)
{
    if (!enabled) {
        HandFocusToWindow(widget_);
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
        HandFocusToWindow(widget_);
    }
    widget_.setVisible(visible);
}

void TControl::SetFocus()
{
    if (!widget_.isEnabled() || !widget_.isVisibleTo(widget_.window())) {
        throw FocusFailure();
    }
    QWidget* const focused = widget_.window()->focusWidget();
    if (focused == &widget_ || FocusMayLeave(focused, FocusRequest::BySetFocus)) {
        widget_.setFocus(Qt::OtherFocusReason);
    }
}

void TControl::CheckFocusExit()
{
}

void TControl::DiscardRefusedChange()
{
}

TControl* TControl::Of(QWidget* widget)
{
    return dynamic_cast<TControl*>(widget);
}
