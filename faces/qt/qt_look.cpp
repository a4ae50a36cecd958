// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_look.h"

#include <QFontDatabase>
#include <QPalette>

#include <algorithm>
#include <map>

namespace {

// The first family at hand, else the last. Each list is looked up once: the
// installed faces do not change while the program runs, and every lookup
// asks the font configuration again.
const FontFamily& FamilyInUse(std::span<const FontFamily> families)
{
    static std::map<const FontFamily*, const FontFamily*> inUse;
    const auto [kept, added] = inUse.try_emplace(families.data(), nullptr);
    if (added) {
        const auto installed = std::ranges::find_if(families, [](const FontFamily& family) {
            return QFontDatabase::hasFamily(QString::fromLatin1(family.name));
        });
        kept->second = installed != families.end() ? &*installed : &families.back();
    }
    return *kept->second;
}

} // namespace

QColor QtColour(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

QFont QtFont(const FontSpec& look)
{
    const FontFamily& family = FamilyInUse(look.families);
    QFont font(QString::fromLatin1(family.name));
    font.setPixelSize(look.pixelHeight);
    font.setBold(look.bold);
    font.setStretch(family.stretch);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Whole-pixel advances, as the designed faces have on screen: a piece of
    // text set on its own then lines up exactly with the same text in a line.
    font.setHintingPreference(QFont::PreferFullHinting);
    // No kerning, as on the designed screen: the digit groups keep an even pitch.
    font.setKerning(false);
    return font;
}

void SetTextColour(QWidget& widget, TextColour colour)
{
    if (colour == TextColour::WindowText) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, QtColour(ColourOf(colour)));
    widget.setPalette(palette);
}
