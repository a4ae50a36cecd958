// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tpanel.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TPanel::TPanel(TControl* parent)
    : TControl(parent, FocusKind::None)
{
    Adopt(ControlFace::Current().MakeView(*this));
}
