// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// A label as it is drawn, to tell where its text puts ink.
class LabelInk {
public:
    explicit LabelInk(QWidget& label);

    // Whether any pixel of the area (in the label's coordinates) differs from
    // the background the label fills its box with.
    [[nodiscard]] bool HasInk(const QRect& area) const;
    // Whether the area shows the same pixels as the same area of another drawing.
    [[nodiscard]] bool SameAs(const LabelInk& other, const QRect& area,
                              const QPoint& otherOffset) const;

    // The label drawn with its text in another colour.
    [[nodiscard]] static LabelInk InColour(QWidget& label, const QColor& colour);

private:
    explicit LabelInk(QImage image);

    QImage image_;
};
