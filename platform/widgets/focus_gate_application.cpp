// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/focus_gate_application.h"

#include "platform/widgets/focus_exit.h"

#include <QWidget>

namespace {

// The widget that a press on the given one gives the focus to, as Qt chooses
// it: the first enabled widget upwards in the window that takes focus by click.
[[nodiscard]] QWidget* ClickFocusTaker(QWidget& pressed)
{
    for (QWidget* widget = &pressed; widget != nullptr; widget = widget->parentWidget()) {
        QWidget* target = widget;
        while (target->focusProxy() != nullptr) {
            target = target->focusProxy();
        }
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
            && (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            return target;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// Qt gives the focus on both presses of a double-click.
[[nodiscard]] bool MovesFocusByClick(const QEvent& event)
{
    return event.spontaneous()
           && (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick);
}

// Whether the focus may leave for the widget that a press on pressed focuses.
[[nodiscard]] bool FocusMayLeaveFor(QWidget& pressed)
{
    const QWidget* const taker = ClickFocusTaker(pressed);
    QWidget* const focused = pressed.window()->focusWidget();
    return taker == nullptr || taker == focused || FocusMayLeave(focused, FocusRequest::ByUser);
}

} // namespace

FocusGateApplication::FocusGateApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool FocusGateApplication::notify(QObject* receiver, QEvent* event)
{
    if (MovesFocusByClick(*event) && receiver->isWidgetType() && !FocusMayLeaveFor(*static_cast<QWidget*>(receiver))) {
        return true;
    }
    return QApplication::notify(receiver, event);
}
