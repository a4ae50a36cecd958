// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/focus_gate_application.h"

#include "controls/focus_exit.h"
#include "controls/tcontrol.h"
#include "faces/qt/control_widget.h"

#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <optional>

// The gate mirrors the rule by which QApplication gives the focus to a widget
// under the pointer before it delivers the event (in Qt 6,
// QApplicationPrivate::giveFocusAccordingToFocusPolicy), so that it asks
// exactly when Qt would move the focus.

namespace {

// The focus policy the event gives the focus by, or none when it gives none:
// a press or double-click (a touch release instead, where the platform sets
// the focus on release), a wheel turn for widgets with wheel focus.
[[nodiscard]] std::optional<Qt::FocusPolicy> FocusPolicyOf(const QEvent& event)
{
    if (!event.spontaneous()) {
        return std::nullopt;
    }
    const bool onRelease = QGuiApplication::styleHints()->setFocusOnTouchRelease();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return onRelease ? std::nullopt : std::optional(Qt::ClickFocus);
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return onRelease ? std::optional(Qt::ClickFocus) : std::nullopt;
    case QEvent::Wheel:
        return Qt::WheelFocus;
    default:
        return std::nullopt;
    }
}

[[nodiscard]] QPointF PositionOf(const QEvent& event)
{
    if (event.isSinglePointEvent()) {
        return static_cast<const QSinglePointEvent&>(event).position();
    }
    const auto& touch = static_cast<const QTouchEvent&>(event);
    return touch.points().isEmpty() ? QPointF() : touch.points().front().position();
}

[[nodiscard]] QWidget* FocusProxyEnd(QWidget* widget)
{
    while (widget->focusProxy() != nullptr) {
        widget = widget->focusProxy();
    }
    return widget;
}

// Whether the widget, and the end of its focus proxies, take the focus by the policy.
[[nodiscard]] bool TakesFocusBy(QWidget& widget, Qt::FocusPolicy policy)
{
    QWidget* const proxy = FocusProxyEnd(&widget);
    return (widget.focusPolicy() & policy) == policy && (proxy->focusPolicy() & policy) == policy;
}

// The widget the event gives the focus to, as Qt chooses it: from the widget
// under the pointer upwards, the first enabled one that contains the point and
// takes the focus by the policy. The search stops at the window and at a
// widget that already has the focus; then nothing moves.
[[nodiscard]] QWidget* FocusTaker(QWidget& receiver, QPointF position, Qt::FocusPolicy policy)
{
    for (QWidget* widget = &receiver; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->isEnabled() && widget->rect().contains(position.toPoint()) && TakesFocusBy(*widget, policy)) {
            return FocusProxyEnd(widget);
        }
        if (widget->isWindow() || FocusProxyEnd(widget)->hasFocus()) {
            return nullptr;
        }
        position += widget->pos();
    }
    return nullptr;
}

// Whether the focus may leave for the widget the event focuses.
[[nodiscard]] bool FocusMayLeaveFor(QWidget& receiver, const QEvent& event, Qt::FocusPolicy policy)
{
    const QWidget* const taker = FocusTaker(receiver, PositionOf(event), policy);
    const QWidget* const focused = receiver.window()->focusWidget();
    return taker == nullptr || taker == focused || FocusMayLeave(ControlWidget::ControlOf(focused), FocusRequest::ByUser);
}

} // namespace

FocusGateApplication::FocusGateApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool FocusGateApplication::notify(QObject* receiver, QEvent* event)
{
    if (const std::optional<Qt::FocusPolicy> policy = FocusPolicyOf(*event); policy && receiver->isWidgetType()
        && !FocusMayLeaveFor(*static_cast<QWidget*>(receiver), *event, *policy)) {
        return true;
    }
    return QApplication::notify(receiver, event);
}
