// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

// A container with a sunken single border and a lowered inner bevel.
class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent);
};
