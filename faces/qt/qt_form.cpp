// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_form.h"

#include "controls/look.h"
#include "controls/tform.h"
#include "faces/qt/cp1252_text.h"
#include "faces/qt/qt_look.h"

#include <QEvent>

namespace {

TWindowState WindowStateOf(Qt::WindowStates states)
{
    if (states.testFlag(Qt::WindowMinimized)) {
        return TWindowState::wsMinimized;
    }
    if (states.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return TWindowState::wsMaximized;
    }
    return TWindowState::wsNormal;
}

} // namespace

QtForm::QtForm(TForm& form)
    : QtView(form, nullptr)
    , form_(form)
{
    QPalette look = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        look.setColor(role, QtColour(ButtonFace));
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        look.setColor(role, QtColour(WindowTextColour));
        look.setColor(QPalette::Disabled, role, QtColour(DisabledText));
    }
    setPalette(look);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
}

void QtForm::ShowCaption(const std::string& caption)
{
    setWindowTitle(Cp1252ToQString(caption));
}

void QtForm::SetClientSize(int width, int height)
{
    // No fixed size, for which window managers offer no maximising: the core
    // answers a size it does not take with its own. Qt takes no new size from
    // inside its resize event, so a shown window takes it after that event.
    if (!isVisible()) {
        resize(width, height);
        return;
    }
    QMetaObject::invokeMethod(this, [this, width, height] { resize(width, height); }, Qt::QueuedConnection);
}

void QtForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ReportClientArea();
}

void QtForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        ReportClientArea();
    }
}

void QtForm::ReportClientArea()
{
    form_.ClientAreaChanged(WindowStateOf(windowState()), width(), height());
}
