// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

namespace {

// The named face if installed, else its stand-in.
QString FamilyFor(Face face)
{
    const QString designed = face == Face::Verdana ? QStringLiteral("Verdana")
                                                   : QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(designed))
        return designed;
    return QStringLiteral("DejaVu Sans");
}

} // namespace

QFont MakeFont(Face face, int pixelHeight, bool bold)
{
    QFont font(FamilyFor(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
