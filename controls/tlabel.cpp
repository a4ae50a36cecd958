// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tlabel.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TLabel::TLabel(TControl* parent)
    : TCustomLabel(parent)
{
    AdoptView(ControlFace::Current().MakeView(*this));
    Label().ShowAutoSize(autoSize_);
}

bool TLabel::AutoSize() const
{
    return autoSize_;
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Label().ShowAutoSize(autoSize);
}
