// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/application_title.h"

#include <algorithm>

QString ApplicationTitle(const QString& programPath)
{
    const qsizetype separator = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
    const QString fileName = programPath.mid(separator + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1).toUpper() + name.mid(1).toLower();
}
