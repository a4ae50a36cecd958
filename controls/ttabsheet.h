// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tcontrol.h"

#include <string>

class CaptionView;
class TPageControl;

// One page of a page control; its caption is the text of its tab.
class TTabSheet : public TControl {
public:
    // Appends the page to the page control, after the pages already there.
    explicit TTabSheet(TPageControl* pageControl);

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    [[nodiscard]] TPageControl* PageControl() const;

private:
    CaptionView& view_;
    TPageControl* pageControl_;
    std::string caption_;
};
