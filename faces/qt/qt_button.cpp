// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_button.h"

#include "controls/tbutton.h"
#include "faces/qt/cp1252_text.h"

#include <QShortcutEvent>

QtButton::QtButton(TButton& button, QWidget* parent)
    : QtView(button, parent)
{
    // Enter clicks the button that has the focus.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [&button] { button.Click(); });
}

void QtButton::ShowCaption(const std::string& caption)
{
    setText(Cp1252ToQString(caption));
}

bool QtButton::event(QEvent* event)
{
    // The accelerator clicks at once, as the mouse does, not after the 100 ms
    // that Qt shows the button pressed: its step runs before the next input.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}
