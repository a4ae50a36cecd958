// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_button.h"

#include "controls/tbutton.h"
#include "faces/qt/key_translation.h"
#include "faces/qt/mnemonic_text.h"

#include <QShortcutEvent>

QtButton::QtButton(TButton& button, QWidget* parent)
    : QtView(button, parent)
    , button_(button)
{
    // Enter clicks the button that has the focus.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [&button] { button.Click(); });
}

void QtButton::ShowCaption(const std::string& caption)
{
    setText(MnemonicText(caption));
}

bool QtButton::event(QEvent* event)
{
    // The window's controls decide which one answers the accelerator Qt
    // matched, also of several with the same, and a button clicks at once, as
    // the mouse does, not after the 100 ms that Qt shows it pressed: its step
    // runs before the next input.
    if (event->type() == QEvent::Shortcut) {
        PassAccelerator(button_, static_cast<QShortcutEvent*>(event)->key()[0]);
        return true;
    }
    return QPushButton::event(event);
}
