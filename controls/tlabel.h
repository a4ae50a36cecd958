// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcustomlabel.h"

// A label. With AutoSize (the default) it takes the size of its text, and
// the empty text the width of one blank; otherwise it keeps its size.
class TLabel : public TCustomLabel {
public:
    explicit TLabel(TControl* parent);

    [[nodiscard]] bool AutoSize() const;
    void SetAutoSize(bool autoSize);

private:
    bool autoSize_ = true;
};
