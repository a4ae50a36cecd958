// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcustomlabel.h"

// A fixed box of text with a thin single-line border; it wraps at blanks,
// cannot be edited and is skipped by Tab.
class TStaticText : public TCustomLabel {
public:
    explicit TStaticText(TControl* parent);
};
