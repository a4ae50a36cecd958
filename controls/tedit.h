// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcustomedit.h"

#include <string>
#include <string_view>

// A one-line text box; it takes the user's text as Accepted does, without
// line breaks. A text set by the program shows from its beginning.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TControl* parent);

    // What the box takes of a text the user made (UTF-8).
    [[nodiscard]] static std::string AcceptedUserText(std::string_view utf8Text);
};
