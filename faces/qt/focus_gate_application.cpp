// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/focus_gate_application.h"

#include "controls/focus_order.h"
#include "controls/tcontrol.h"
#include "faces/qt/control_widget.h"
#include "faces/qt/focus_reason.h"

#include <QEvent>
#include <QFocusEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

// Whether the event is one by which Qt gives the focus to the widget under
// the pointer (in Qt 6, QApplicationPrivate::giveFocusAccordingToFocusPolicy):
// a press or double-click, or a touch's release where the platform sets the
// focus on release.
[[nodiscard]] bool GivesFocusByPress(const QEvent& event)
{
    if (!event.spontaneous()) {
        return false;
    }
    const bool onRelease = QGuiApplication::styleHints()->setFocusOnTouchRelease();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        return !onRelease;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        return onRelease;
    default:
        return false;
    }
}

} // namespace

FocusGateApplication::FocusGateApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool FocusGateApplication::notify(QObject* receiver, QEvent* event)
{
    if (receiver->isWidgetType()) {
        const auto* const widget = static_cast<QWidget*>(receiver);
        if (event->type() == QEvent::FocusIn) {
            if (TControl* const arrived = ControlWidget::ControlOf(widget)) {
                arrived->FocusArrived(FocusCauseOf(static_cast<const QFocusEvent&>(*event).reason()));
            }
        } else if (GivesFocusByPress(*event)
                   && PressFocus(ControlWidget::ControlOf(widget), ControlWidget::ControlOf(widget->window()->focusWidget()))
                          == PressOutcome::Refused) {
            return true;
        }
    }
    return QApplication::notify(receiver, event);
}
