// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QWidget>

class TTabSheet;

// The view of a TTabSheet: a page, which its page control's view places.
class QtTabSheet : public QtView<QWidget, CaptionView> {
public:
    explicit QtTabSheet(TTabSheet& page);

    void ShowCaption(const std::string& caption) override;
};
