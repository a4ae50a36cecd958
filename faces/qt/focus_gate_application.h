// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// Qt's application with one gate: before a mouse press, a double-click, a
// touch release or a wheel turn moves the focus to another control, the
// control holding the focus is asked (FocusMayLeave); when it refuses, the
// event is dropped, so neither the focus move nor a click follows.
class FocusGateApplication : public QApplication {
    Q_OBJECT

public:
    FocusGateApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
