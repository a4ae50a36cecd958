// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// Qt's application as the translator of the user's input to the main window,
// whose entry decides it (TForm): every key pressed in a widget of the window
// goes to TForm::KeyDown first, and only a key the window leaves goes on to
// Qt's widget; a mouse press, a double-click or a touch that gives the focus
// goes to TForm::Press, and a refused one is dropped, so that neither a focus
// move nor a click follows; the release of the left button goes to
// TForm::Release with the control under the pointer. Each arrival of Qt's
// focus at a control is told to the control with its cause.
class FocusGateApplication : public QApplication {
    Q_OBJECT

public:
    FocusGateApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
