// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <string>

class CaptionView;

// A framed container with a caption in its top edge.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl* parent);

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

private:
    CaptionView& view_;
    std::string caption_;
};
