// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/application_title.h"

#include <algorithm>

QString ApplicationTitle(const QString& programPath)
{
    const qsizetype separator = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
    const QString fileName = programPath.mid(separator + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    // The first letter stays as it is; only the letters after it are lowered.
    return name.left(1) + name.mid(1).toLower();
}
