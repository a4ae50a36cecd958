// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QWidget>

#include <string>

class TPageControl;

// One page of a page control; its caption is the text of its tab.
class TTabSheet : public QWidget, public TControl {
    Q_OBJECT

public:
    // Appends the page to the page control, after the pages already there.
    explicit TTabSheet(TPageControl* pageControl);

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    [[nodiscard]] TPageControl* PageControl() const;

signals:
    void captionChanged();

private:
    TPageControl* pageControl_;
    std::string caption_;
};
