// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tcustomlabel.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/wrapped_caption.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <limits>

TCustomLabel::TCustomLabel(QWidget* parent)
    : QLabel(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    setTextFormat(Qt::PlainText);
    // The label fills its box itself: what lies beneath need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const std::string& TCustomLabel::Caption() const
{
    return caption_;
}

void TCustomLabel::SetCaption(const std::string& cp1252Caption)
{
    if (cp1252Caption == caption_) {
        return;
    }
    // Copied into the caption's own storage, which grows with a list and is
    // reused for each append.
    caption_ = cp1252Caption;
    RequestViewUpdate();
}

void TCustomLabel::ApplyViewUpdate()
{
    // QLabel's own text is what accessibility reads; the painting is ours.
    setText(CaptionWithoutAccelerators(caption_));
    UpdateAccessibleName();
    LayoutChanged();
    update();
}

void TCustomLabel::SetMeaning(const QString& meaning)
{
    meaning_ = meaning;
    UpdateAccessibleName();
}

bool TCustomLabel::WordWrap() const
{
    return wordWrap_;
}

void TCustomLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    LayoutChanged();
    update();
}

void TCustomLabel::ShowOutline()
{
    // QFrame's plain box keeps the caption off the outline.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    outlined_ = true;
}

const WrappedCaption& TCustomLabel::Layout() const
{
    return KeptLayout(std::numeric_limits<int>::max());
}

const WrappedCaption& TCustomLabel::KeptLayout(int lowestTop) const
{
    return layout_.For(caption_, font(), wordWrap_, contentsRect().width(), lowestTop);
}

void TCustomLabel::paintEvent(QPaintEvent* /*event*/)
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

void TCustomLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        LayoutChanged();
    }
}

void TCustomLabel::LayoutChanged()
{
}

void TCustomLabel::UpdateAccessibleName()
{
    if (meaning_.isEmpty()) {
        return;
    }
    // A list starts with a blank; the reader needs neither it nor the
    // breaks of the box.
    const QString value = text().simplified();
    const QString shown = value.isEmpty() ? QStringLiteral("leer") : value;
    // Qt tells assistive technology of the new name (NameChanged).
    setAccessibleName(meaning_ + QStringLiteral(": ") + shown);
}
