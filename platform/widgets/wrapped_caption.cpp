// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/wrapped_caption.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextOption>

#include <algorithm>

namespace {

// The caption without its accelerator marks, and the underlined characters.
struct ShownCaption {
    QString text;
    QList<QTextLayout::FormatRange> underlines;
};

// Reads from left to right: "&&" gives one "&", a single "&" underlines the character after it,
// and one at the very end is dropped. "&Save && E&xit" becomes "Save & Exit", underlined at 0 and
// 8.
[[nodiscard]] ShownCaption ParseAccelerators(const QString& caption)
{
    ShownCaption shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            shown.text.append(caption.at(i));
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            shown.text.append(u'&');
            // Without this step the second "&" of the pair would be read as a mark of its own.
            ++i;
        } else if (i + 1 < caption.size()) {
            QTextLayout::FormatRange underline;
            // Counted in the shown text, not in caption: the next pass appends the marked
            // character at just this index.
            underline.start = static_cast<int>(shown.text.size());
            underline.length = 1;
            underline.format.setFontUnderline(true);
            shown.underlines.append(underline);
        }
    }
    return shown;
}

} // namespace

WrappedCaption::WrappedCaption(const QString& caption, const QFont& font, bool wordWrap, int width, int lowestTop)
{
    const ShownCaption shown = ParseAccelerators(caption);
    layout_.setText(shown.text);
    layout_.setFont(font);
    layout_.setFormats(shown.underlines);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // Lines break at blanks; a word longer than the width breaks inside it.
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout_.setTextOption(option);

    layout_.beginLayout();
    for (qreal top = 0; top < lowestTop;) {
        QTextLine line = layout_.createLine();
        if (!line.isValid()) {
            break;
        }
        // The width decides which text falls into the line, so it is set before the height is
        // read.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout_.endLayout();
}

void WrappedCaption::Draw(QPainter& painter, const QRect& box) const
{
    painter.save();
    painter.setClipRect(box);
    layout_.draw(&painter, box.topLeft());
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
        // The width the text itself takes, not the one passed to setLineWidth.
        width = std::max(width, line.naturalTextWidth());
        height += line.height();
    }
    return {width, height};
}

QString WrappedCaption::ShownText() const
{
    return layout_.text();
}

QString CaptionWithoutAccelerators(const QString& caption)
{
    return ParseAccelerators(caption).text;
}
