// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_groupbox.h"

#include "controls/tgroupbox.h"

#include "faces/qt/cp1252_text.h"
#include "faces/qt/wrapped_caption.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace {

// The caption starts this far from the left edge of the box.
constexpr int CaptionIndent = 8;

} // namespace

QtGroupBox::QtGroupBox(TGroupBox& groupBox, QWidget* parent)
    : QtView(groupBox, parent)
    , groupBox_(groupBox)
{
}

void QtGroupBox::ShowCaption(const std::string& caption)
{
    // The title is what assistive technology reads; the painting is ours.
    setTitle(Cp1252ToQString(caption));
}

void QtGroupBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const WrappedCaption& caption = captionLayout_.For(groupBox_.Caption(), font(), false, width());
    const QSizeF captionSize = caption.Size();
    const int frameTop = static_cast<int>(captionSize.height()) / 2;
    const QRect frame(0, frameTop, width(), height() - frameTop);
    // The etched frame is two pixels wide: a repaint within it leaves it alone.
    if (!(event->region() - frame.adjusted(2, 2, -2, -2)).isEmpty()) {
        qDrawShadeRect(&painter, frame, palette(), true, 1);
    }
    const QRect captionBox(CaptionIndent, 0, static_cast<int>(std::ceil(captionSize.width())),
                           static_cast<int>(std::ceil(captionSize.height())));
    // Most repaints cover a control inside the box, below the caption.
    if (!captionBox.isEmpty() && event->region().intersects(captionBox)) {
        painter.fillRect(captionBox, palette().color(backgroundRole()));
        painter.setPen(palette().color(foregroundRole()));
        caption.Draw(painter, captionBox);
    }
}
