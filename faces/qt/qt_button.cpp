// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_button.h"

#include "controls/tbutton.h"
#include "faces/qt/mnemonic_text.h"

#include <QKeyEvent>

QtButton::QtButton(TButton& button, QWidget* parent)
    : QtView(button, parent)
{
    // Drawn as the window's default button while it holds the focus.
    setAutoDefault(true);
}

void QtButton::ShowCaption(const std::string& caption)
{
    setText(MnemonicText(caption));
}

void QtButton::keyPressEvent(QKeyEvent* event)
{
    // The window has left the key: Qt's button would click on Space or Enter
    // and move the focus by arrow in an order of its own.
    event->ignore();
}

void QtButton::keyReleaseEvent(QKeyEvent* event)
{
    // A Space released while the mouse holds the button down would click it.
    event->ignore();
}
