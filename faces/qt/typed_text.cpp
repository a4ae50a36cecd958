// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/typed_text.h"

#include <QKeyEvent>
#include <QList>
#include <QString>

QString TypedText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shortcut = modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier);
    const QString text = event.text();
    if (shortcut || text.isEmpty() || !QChar::isPrint(text.toUcs4().constFirst())) {
        return {};
    }
    return text;
}
