// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <span>

namespace {

// A face that can stand in for a designed face, and how much to narrow it
// (in percent) so that texts take about the designed widths.
struct StandIn {
    const char* family;
    int stretch;
};

// Verdana: DejaVu Sans comes from the same family of wide screen faces and
// sets the window's texts within about 2 % of Verdana's widths.
constexpr std::array VerdanaStandIns{StandIn{"DejaVu Sans", 100}};

// MS Sans Serif is a narrow bitmap face. Liberation Sans at 11 pixels sets
// its longest lines up to 6 % wider, so it is narrowed; DejaVu Sans, which is
// always there, even more. With whole-pixel advances the widths change in
// steps: 93 % and 72 % lie well inside the steps at which the longest lines
// of the Extra page fit.
constexpr std::array MsSansSerifStandIns{StandIn{"Liberation Sans", 93},
                                         StandIn{"DejaVu Sans", 72}};

// The designed face if installed, else the first stand-in at hand.
StandIn LookUpFace(Face face)
{
    const bool verdana = face == Face::Verdana;
    const char* designed = verdana ? "Verdana" : "MS Sans Serif";
    if (QFontDatabase::hasFamily(QString::fromLatin1(designed)))
        return {designed, 100};
    const auto& standIns = verdana ? std::span<const StandIn>(VerdanaStandIns)
                                   : std::span<const StandIn>(MsSansSerifStandIns);
    const auto installed = std::ranges::find_if(standIns, [](const StandIn& standIn) {
        return QFontDatabase::hasFamily(QString::fromLatin1(standIn.family));
    });
    return installed != standIns.end() ? *installed : standIns.back();
}

// Each face is looked up once: the installed faces do not change while the
// program runs, and every lookup asks the font configuration again.
StandIn FaceInUse(Face face)
{
    static const StandIn verdana = LookUpFace(Face::Verdana);
    static const StandIn msSansSerif = LookUpFace(Face::MsSansSerif);
    return face == Face::Verdana ? verdana : msSansSerif;
}

} // namespace

QFont MakeFont(Face face, int pixelHeight, bool bold)
{
    const StandIn inUse = FaceInUse(face);
    QFont font(QString::fromLatin1(inUse.family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStretch(inUse.stretch);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Whole-pixel advances, as the designed faces have on screen: a piece of
    // text set on its own then lines up exactly with the same text in a line.
    font.setHintingPreference(QFont::PreferFullHinting);
    // No kerning, as on the designed screen: the digit groups keep an even pitch.
    font.setKerning(false);
    return font;
}
