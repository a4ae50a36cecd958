// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// Qt's application with the core's word on the focus: before a mouse press,
// a double-click or a touch moves the focus, the core is asked (PressFocus);
// when the control holding the focus refuses, the event is dropped, so
// neither the focus move nor a click follows. Each arrival of Qt's focus at
// a control is told to the control (TControl::FocusArrived).
class FocusGateApplication : public QApplication {
    Q_OBJECT

public:
    FocusGateApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
