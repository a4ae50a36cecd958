// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tlabel.h"

#include "platform/widgets/wrapped_caption.h"

#include <QFontMetrics>

#include <cmath>

// Fits a label to its caption: a layout change or a call of SetAutoSize measures the text again,
// and with word wrap the width stays and only the height follows.
TLabel::TLabel(QWidget* parent)
    : TCustomLabel(parent)
{
    // While the base constructor runs, a virtual call cannot reach this override, so the first
    // sizing happens here.
    TLabel::LayoutChanged();
}

bool TLabel::AutoSize() const
{
    return autoSize_;
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    LayoutChanged();
}

void TLabel::LayoutChanged()
{
    if (!autoSize_) {
        return;
    }
    const QSizeF textSize = Layout().Size();
    // Rounded up, so that a height of 12.2 gives 13 and the last row is not cut off.
    const int height = static_cast<int>(std::ceil(textSize.height()));
    if (WordWrap()) {
        resize(width(), height);
        return;
    }
    // The empty text takes the width of one blank.
    const int textWidth = Caption().empty() ? fontMetrics().horizontalAdvance(u' ')
                                             : static_cast<int>(std::ceil(textSize.width()));
    resize(textWidth, height);
}
