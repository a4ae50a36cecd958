// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// Asks Qt's accessibility interfaces what they report for an object and walks the keyboard focus
// with simulated Tab presses. An object without an interface yields the marker "<not accessible>",
// so a comparison fails readably.
[[nodiscard]] QString Read(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(text) : QStringLiteral("<not accessible>");
}

} // namespace

QString ReadName(QObject* object)
{
    return Read(object, QAccessible::Name);
}

QString ReadValue(QObject* object)
{
    return Read(object, QAccessible::Value);
}

QWidget* KeyTarget(QWidget* window)
{
    QWidget* const focused = QApplication::focusWidget();
    return focused != nullptr ? focused : window;
}

QStringList TabTo(QWidget* window, const QWidget* target, int mostPresses)
{
    QStringList passed;
    for (int press = 0; press < mostPresses; ++press) {
        // Sent to whichever widget holds the focus now, so each press goes on from the last.
        QTest::keyClick(KeyTarget(window), Qt::Key_Tab);
        const QWidget* const focused = KeyTarget(window);
        passed << (focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                   : focused->objectName());
        // Checked after the append, so a reached target is the last entry.
        if (focused == target)
            break;
    }
    return passed;
}
