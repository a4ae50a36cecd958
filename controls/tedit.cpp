// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tedit.h"

#include "controls/control_face.h"
#include "controls/control_views.h"

TEdit::TEdit(TControl* parent)
    : TCustomEdit(parent, FieldLines::One)
{
    AdoptTextView(ControlFace::Current().MakeView(*this));
}
