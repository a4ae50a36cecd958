// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_name.h"

#include <QAccessible>
#include <QWidget>

// cppcheck-suppress constParameter ; Qt asks for the accessible interface of a non-const object
QString ReadName(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}
