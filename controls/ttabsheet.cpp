// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ttabsheet.h"

#include "controls/control_face.h"
#include "controls/control_views.h"
#include "controls/tpagecontrol.h"

TTabSheet::TTabSheet(TPageControl* pageControl)
    : TControl(pageControl, FocusKind::None)
    , view_(Adopt(ControlFace::Current().MakeView(*this)))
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
    if (cp1252Caption == caption_) {
        return;
    }
    caption_ = cp1252Caption;
    view_.ShowCaption(caption_);
    pageControl_->PageCaptionChanged(*this);
}

TPageControl* TTabSheet::PageControl() const
{
    return pageControl_;
}
