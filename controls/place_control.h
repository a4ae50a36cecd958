// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/look.h"
#include "controls/tcontrol.h"

#include <string>

// A control of the window, named as on the form, at its place in its parent.
template <class Control>
[[nodiscard]] Control* PlaceControl(TControl* parent, const char* name, const Box& box, const FontSpec& font)
{
    auto* control = new Control(parent);
    control->SetName(name);
    control->SetBounds(box);
    control->SetFont(font);
    return control;
}
