// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_label.h"

#include "controls/tcustomlabel.h"
#include "faces/qt/wrapped_caption.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>
#include <limits>

QtLabel::QtLabel(TCustomLabel& label, QWidget* parent, Frame frame)
    : QtView(label, parent)
    , label_(label)
    , outlined_(frame == Frame::Outline)
{
    setTextFormat(Qt::PlainText);
    // The label fills its box itself: what lies beneath need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (outlined_) {
        // QFrame's plain box keeps the caption off the outline.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
}

void QtLabel::ShowCaption(const std::string& caption)
{
    setText(CaptionWithoutAccelerators(caption));
    FitText();
    update();
}

void QtLabel::ShowWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    FitText();
    update();
}

void QtLabel::ShowAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitText();
}

Point QtLabel::TopLeftOf(std::size_t index) const
{
    const QPoint topLeft = Layout().TopLeftOf(static_cast<qsizetype>(index));
    return {topLeft.x(), topLeft.y()};
}

const WrappedCaption& QtLabel::Layout() const
{
    return KeptLayout(std::numeric_limits<int>::max());
}

const WrappedCaption& QtLabel::KeptLayout(int lowestTop) const
{
    return layout_.For(label_.Caption(), font(), wordWrap_, contentsRect().width(), lowestTop);
}

void QtLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QWidget* const parent = parentWidget();
    const QColor background = parent != nullptr ? parent->palette().color(parent->backgroundRole())
                                                : palette().color(QPalette::Button);
    painter.fillRect(rect(), background);
    if (outlined_) {
        // The outline of QFrame's plain box, in the caption's colour.
        qDrawPlainRect(&painter, frameRect(), palette().color(foregroundRole()), 1);
    }
    painter.setPen(palette().color(foregroundRole()));
    // Only the lines the box shows are laid out.
    const QRect box = contentsRect();
    KeptLayout(box.height()).Draw(painter, box);
}

void QtLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitText();
    }
}

void QtLabel::FitText()
{
    if (!autoSize_) {
        return;
    }
    const QSizeF textSize = Layout().Size();
    const int height = static_cast<int>(std::ceil(textSize.height()));
    if (wordWrap_) {
        resize(width(), height);
        return;
    }
    // The empty text takes the width of one blank.
    const int textWidth = label_.Caption().empty() ? fontMetrics().horizontalAdvance(u' ')
                                                   : static_cast<int>(std::ceil(textSize.width()));
    resize(textWidth, height);
}
