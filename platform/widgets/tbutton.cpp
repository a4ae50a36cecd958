// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tbutton.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/tapplication.h"

#include <QShortcutEvent>

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // Enter clicks the button that has the focus.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { TApplication::Instance().Dispatch(this, OnClick); });
}

std::string TButton::Caption() const
{
    return QStringToCp1252(text());
}

void TButton::SetCaption(const std::string& cp1252Caption)
{
    setText(Cp1252ToQString(cp1252Caption));
}

bool TButton::event(QEvent* event)
{
    // The accelerator clicks at once, as the mouse does, not after the 100 ms
    // that Qt shows the button pressed: its step runs before the next input.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}
