// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_ink.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <utility>

// Grabs a widget into an image once and answers questions about its pixels from that copy, so
// later changes to the widget don't show. Both constructors end in the same 32-bit format, which
// makes pixels of two drawings comparable.
LabelInk::LabelInk(QWidget& label)
    : LabelInk(label.grab().toImage())
{
}

LabelInk::LabelInk(QImage image)
    : image_(std::move(image).convertToFormat(QImage::Format_RGB32))
{
}

bool LabelInk::HasInk(const QRect& area) const
{
    // The top-left pixel lies above every glyph: it shows the background.
    const QRgb background = image_.pixel(0, 0);
    // Clipping keeps the reads inside the image; an empty overlap runs no loop and counts as no
    // ink.
    const QRect inside = area & image_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image_.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

bool LabelInk::SameAs(const LabelInk& other, const QRect& area, const QPoint& otherOffset) const
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint there = QPoint(x, y) + otherOffset;
            // A place outside the other drawing counts as a difference.
            if (!other.image_.valid(there) || image_.pixel(x, y) != other.image_.pixel(there))
                return false;
        }
    }
    return true;
}

LabelInk LabelInk::InColour(QWidget& label, const QColor& colour)
{
    const QPalette own = label.palette();
    QPalette recoloured = own;
    recoloured.setColor(label.foregroundRole(), colour);
    label.setPalette(recoloured);
    LabelInk ink(label.grab().toImage());
    // The palette is put back because the label belongs to the shared window.
    label.setPalette(own);
    return ink;
}
