// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcustomedit.h"

// A one-line text box; it takes the user's text as Accepted does, without
// line breaks. A text set by the program shows from its beginning.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TControl* parent);
};
