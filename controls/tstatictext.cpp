// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tstatictext.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TStaticText::TStaticText(TControl* parent)
    : TCustomLabel(parent)
{
    AdoptView(ControlFace::Current().MakeView(*this));
    SetWordWrap(true);
}
