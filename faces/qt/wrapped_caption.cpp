// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/wrapped_caption.h"

#include "controls/caption_marks.h"
#include "faces/qt/cp1252_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The caption without its accelerator marks, and its underline.
struct CaptionToLayOut {
    QString text;
    QList<QTextLayout::FormatRange> underlines;
};

[[nodiscard]] CaptionToLayOut ParseAccelerators(const std::string& caption)
{
    const ShownCaption shown = ShowCaption(caption);
    CaptionToLayOut parsed{Cp1252ToQString(shown.text), {}};
    if (shown.underlined) {
        QTextLayout::FormatRange underline;
        underline.start = static_cast<int>(*shown.underlined);
        underline.length = 1;
        underline.format.setFontUnderline(true);
        parsed.underlines.append(underline);
    }
    return parsed;
}

// Enough characters to fill a box of the given width down to lowestTop, with
// room to spare, judged by the font's average character width.
[[nodiscard]] qsizetype EnoughToFill(const QFont& font, int width, int lowestTop)
{
    const QFontMetricsF metrics(font);
    const qreal lines = lowestTop / metrics.lineSpacing() + 2;
    return static_cast<qsizetype>(1.5 * lines * width / std::max(metrics.averageCharWidth(), qreal{1}));
}

// Lays out the first length characters of the caption, line by line, down to
// the first line that starts at or below lowestTop. Returns true when that
// line ends before the characters do: every line above it then breaks as in
// the whole caption, which the following characters cannot change.
bool LayOut(QTextLayout& layout, const CaptionToLayOut& shown, qsizetype length, int width, int lowestTop)
{
    QList<QTextLayout::FormatRange> underlines = shown.underlines;
    underlines.removeIf([length](const QTextLayout::FormatRange& underline) { return underline.start >= length; });
    layout.setText(shown.text.left(length));
    layout.setFormats(underlines);

    layout.beginLayout();
    bool endsEarly = false;
    for (qreal top = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        if (top >= lowestTop) {
            endsEarly = line.textStart() + line.textLength() < length;
            break;
        }
        top += line.height();
    }
    layout.endLayout();
    return endsEarly;
}

} // namespace

WrappedCaption::WrappedCaption(const std::string& cp1252Caption, const QFont& font, bool wordWrap, int width,
                               int lowestTop)
{
    CaptionToLayOut shown = ParseAccelerators(cp1252Caption);
    // The layout is drawn right after it is made: keep the shaped text for it.
    layout_.setCacheEnabled(true);
    layout_.setFont(font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Lines break at blanks; a word longer than the width breaks inside it.
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout_.setTextOption(option);

    // A long caption in a box is laid out from its start alone when that
    // start fills the box: the text is shaped only as far as it is seen.
    const bool inBox = wordWrap && lowestTop < std::numeric_limits<int>::max();
    const qsizetype start = inBox ? EnoughToFill(font, width, lowestTop) : shown.text.size();
    if (start >= shown.text.size() || !LayOut(layout_, shown, start, width, lowestTop)) {
        LayOut(layout_, shown, shown.text.size(), width, lowestTop);
    }
    shownText_ = std::move(shown.text);
}

void WrappedCaption::Draw(QPainter& painter, const QRect& box) const
{
    painter.save();
    painter.setClipRect(box);
    // Lines outside the box are not drawn.
    layout_.draw(&painter, box.topLeft(), {}, box);
    painter.restore();
}

int WrappedCaption::LineCount() const
{
    return layout_.lineCount();
}

QSizeF WrappedCaption::Size() const
{
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    return {width, height};
}

QPoint WrappedCaption::TopLeftOf(qsizetype index) const
{
    const int position = static_cast<int>(index);
    const QTextLine line = layout_.lineForTextPosition(position);
    return {static_cast<int>(std::lround(line.cursorToX(position))), static_cast<int>(std::lround(line.y()))};
}

const QString& WrappedCaption::ShownText() const
{
    return shownText_;
}

QString CaptionWithoutAccelerators(const std::string& cp1252Caption)
{
    return Cp1252ToQString(ShowCaption(cp1252Caption).text);
}

const WrappedCaption& KeptCaptionLayout::For(const std::string& caption, const QFont& font, bool wordWrap,
                                             int width, int lowestTop)
{
    // A layout made further down holds every line a shorter box shows;
    // without wrapping the width changes no line.
    if (!layout_ || caption != caption_ || font != font_ || wordWrap != wordWrap_ || (wordWrap && width != width_)
        || lowestTop > lowestTop_) {
        layout_ = std::make_unique<WrappedCaption>(caption, font, wordWrap, width, lowestTop);
        caption_ = caption;
        font_ = font;
        wordWrap_ = wordWrap;
        width_ = width;
        lowestTop_ = lowestTop;
    }
    return *layout_;
}
