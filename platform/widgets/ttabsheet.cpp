// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ttabsheet.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/tpagecontrol.h"
#include "platform/widgets/wrapped_caption.h"

// A page that adds itself to its page control while being constructed, so the control must not be
// null, and that announces caption changes through captionChanged.
TTabSheet::TTabSheet(TPageControl* pageControl)
    : QWidget(nullptr)
    , TControl(static_cast<QWidget&>(*this))
    , pageControl_(pageControl)
{
    pageControl_->AddPage(this);
}

const std::string& TTabSheet::Caption() const
{
    return caption_;
}

void TTabSheet::SetCaption(const std::string& cp1252Caption)
{
    // Setting the same caption again returns here and emits no signal.
    if (cp1252Caption == caption_) {
        return;
    }
    caption_ = cp1252Caption;
    // The page is read as its tab reads, without the accelerator mark.
    setAccessibleName(CaptionWithoutAccelerators(caption_));
    // Emitted last, so a slot finds the new caption and accessible name in place.
    emit captionChanged();
}

TPageControl* TTabSheet::PageControl() const
{
    return pageControl_;
}
