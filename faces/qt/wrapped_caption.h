// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <limits>
#include <memory>
#include <string>

class QPainter;
class QPoint;
class QRect;

// A caption laid out as a label shows it: "&&" shows one "&", a single "&"
// underlines the next character; with wrapping, lines break at blanks and a
// word longer than the width breaks inside the width.
class WrappedCaption {
public:
    // Lays out at least the lines of the caption (Windows-1252) that start
    // above lowestTop, which a box of that height shows; of a long caption
    // the lines further down may be left out.
    WrappedCaption(const std::string& cp1252Caption, const QFont& font, bool wordWrap, int width,
                   int lowestTop = std::numeric_limits<int>::max());

    // Draws the lines from the top-left corner of the box, clipped to it.
    void Draw(QPainter& painter, const QRect& box) const;

    // Of the lines laid out:
    [[nodiscard]] int LineCount() const;
    // The width of the widest line and the height of all lines.
    [[nodiscard]] QSizeF Size() const;
    // Where a character of the shown text is drawn, from the top-left corner
    // of the box; the character must lie in a line laid out.
    [[nodiscard]] QPoint TopLeftOf(qsizetype index) const;

    // The whole caption as shown, without its accelerator marks.
    [[nodiscard]] const QString& ShownText() const;

private:
    QString shownText_;
    QTextLayout layout_;
};

// The caption (Windows-1252) as shown, without its accelerator marks, without laying it out.
[[nodiscard]] QString CaptionWithoutAccelerators(const std::string& cp1252Caption);

// A caption's layout kept from one paint to the next. It is laid out again
// only when the caption, the font or the wrapping change, when a wrapped
// caption gets another width, or when a box reaches further down than the
// kept layout does.
class KeptCaptionLayout {
public:
    [[nodiscard]] const WrappedCaption& For(const std::string& cp1252Caption, const QFont& font, bool wordWrap,
                                            int width, int lowestTop = std::numeric_limits<int>::max());

private:
    std::unique_ptr<WrappedCaption> layout_;
    std::string caption_;
    QFont font_;
    bool wordWrap_ = false;
    int width_ = 0;
    int lowestTop_ = 0;
};
