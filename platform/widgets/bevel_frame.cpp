// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/bevel_frame.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool IsWholePixel(qreal offset)
{
    return offset == std::floor(offset);
}

// Whether filled strips give the pixels of Qt's one-pixel lines: the painter
// maps whole pixels onto whole device pixels (a device pixel ratio of 1, no
// scaling, no fractional offset) without antialiasing, has no brush (Qt's
// etched rectangle fills its inside with it), and the colours cover what lies
// beneath. Otherwise Qt's own function draws the frame.
bool StripsMatchLines(const QPainter& painter, std::initializer_list<QColor> colors)
{
    const QTransform& toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate || !IsWholePixel(toDevice.dx()) || !IsWholePixel(toDevice.dy())
        || painter.testRenderHint(QPainter::Antialiasing) || painter.brush().style() != Qt::NoBrush) {
        return false;
    }
    return std::all_of(colors.begin(), colors.end(), [](const QColor& color) { return color.alpha() == 255; });
}

void FillStrips(QPainter& painter, std::initializer_list<QRect> strips, const QColor& color)
{
    for (const QRect& strip : strips) {
        painter.fillRect(strip, color);
    }
}

} // namespace

void DrawEtchedRect(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken)
{
    const QColor& outerTopLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    const QColor& innerTopLeft = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // Below these sizes Qt's lines run backwards and meet in ways strips do not follow.
    if (w < 4 || h < 5 || !StripsMatchLines(painter, {outerTopLeft, innerTopLeft})) {
        qDrawShadeRect(&painter, rect, palette, sunken, 1, 0);
        return;
    }
    // A rectangle one pixel smaller, and inside and below it another in the other colour.
    FillStrips(painter,
               {QRect(x, y, w - 1, 1), QRect(x, y + h - 2, w - 1, 1), QRect(x, y + 1, 1, h - 3),
                QRect(x + w - 2, y + 1, 1, h - 3)},
               outerTopLeft);
    FillStrips(painter,
               {QRect(x + 1, y + 1, w - 3, 1), QRect(x + 1, y + 2, 1, h - 4), QRect(x, y + h - 1, w, 1),
                QRect(x + w - 1, y, 1, h - 1)},
               innerTopLeft);
}

void DrawBevelledPanel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken, int lineWidth)
{
    const QColor& topLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    const QColor& bottomRight = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // Without an inside Qt's lines run backwards and meet in ways strips do not follow.
    if (std::min(w, h) <= 2 * lineWidth || !StripsMatchLines(painter, {topLeft, bottomRight})) {
        qDrawShadePanel(&painter, rect, palette, sunken, lineWidth);
        return;
    }
    // Line i of the border leaves the last i + 1 pixels of its edge to the other
    // colour. A vertical strip costs a clipped span per row, so each side takes
    // one strip as wide as the border; the bottom lines, drawn later, cut the
    // staircase into the left one.
    painter.fillRect(QRect(x, y, lineWidth, h - 1), topLeft);
    for (int i = 0; i < lineWidth; ++i) {
        painter.fillRect(QRect(x, y + i, w - 1 - i, 1), topLeft);
    }
    for (int i = 0; i < lineWidth; ++i) {
        FillStrips(painter, {QRect(x + w - 1 - i, y + i, i + 1, 1), QRect(x + i, y + h - 1 - i, w - i, 1)},
                   bottomRight);
    }
    painter.fillRect(QRect(x + w - lineWidth, y + lineWidth, lineWidth, h - lineWidth), bottomRight);
}

void DrawPlainOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    // Qt leaves a box of one pixel empty; thinner boxes are left to it as well.
    if (w < 2 || h < 2 || !StripsMatchLines(painter, {color})) {
        qDrawPlainRect(&painter, rect, color, 1);
        return;
    }
    FillStrips(painter,
               {QRect(x, y, w, 1), QRect(x, y + h - 1, w, 1), QRect(x, y + 1, 1, h - 2),
                QRect(x + w - 1, y + 1, 1, h - 2)},
               color);
}
