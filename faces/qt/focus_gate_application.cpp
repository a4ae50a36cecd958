// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/focus_gate_application.h"

#include "controls/focus_order.h"
#include "controls/tform.h"
#include "faces/qt/control_widget.h"
#include "faces/qt/focus_reason.h"
#include "faces/qt/key_translation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace {

// Whether the event is one that the window's entry or a control hears of:
// Qt alone handles every other, and most of them need no look at the widget.
[[nodiscard]] bool IsInputForTheWindow(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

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

// Whether the event is the user's release of the left mouse button, which
// may end a click.
[[nodiscard]] bool ReleasesLeftButton(const QEvent& event)
{
    return event.spontaneous() && event.type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// The control under the pointer of a mouse event; nullptr for none of the
// window's controls. Qt hands a release to the widget that took the press,
// wherever the pointer is.
[[nodiscard]] TControl* ControlUnderPointer(const QWidget& receiver, const QMouseEvent& event)
{
    QWidget* const window = receiver.window();
    return ControlWidget::ControlOf(window->childAt(receiver.mapTo(window, event.position().toPoint())));
}

} // namespace

FocusGateApplication::FocusGateApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool FocusGateApplication::notify(QObject* receiver, QEvent* event)
{
    TControl* const control = receiver->isWidgetType() && IsInputForTheWindow(*event)
                                  ? ControlWidget::ControlOf(static_cast<QWidget*>(receiver))
                                  : nullptr;
    TForm* const form = control != nullptr ? control->Form() : nullptr;
    if (form == nullptr) {
        return QApplication::notify(receiver, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        control->FocusArrived(FocusCauseOf(static_cast<const QFocusEvent&>(*event).reason()));
        break;
    case QEvent::ShortcutOverride:
        // The window decides the accelerators: Qt's shortcut map, which holds
        // the marked characters of the captions, matches none of its keys, and
        // each comes as a key press.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (form->KeyDown(KeyStrokeOf(static_cast<const QKeyEvent&>(*event)))) {
            return true;
        }
        break;
    default:
        break;
    }
    if (GivesFocusByPress(*event) && form->Press(control) == PressOutcome::Refused) {
        return true;
    }
    if (!ReleasesLeftButton(*event)) {
        return QApplication::notify(receiver, event);
    }
    TControl* const released = ControlUnderPointer(*static_cast<QWidget*>(receiver), static_cast<const QMouseEvent&>(*event));
    const bool delivered = QApplication::notify(receiver, event);
    // After the widget has shown the press ended, so that the step a click
    // runs finds the button up.
    form->Release(released);
    return delivered;
}
