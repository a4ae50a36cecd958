// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"
#include "faces/qt/wrapped_caption.h"

#include <QGroupBox>

class TGroupBox;

// The view of a TGroupBox: a framed container with the caption in its top edge.
class QtGroupBox : public QtView<QGroupBox, CaptionView> {
public:
    QtGroupBox(TGroupBox& groupBox, QWidget* parent);

    void ShowCaption(const std::string& caption) override;

protected:
    // An etched frame with the caption set into its top edge, on the
    // parent's background, without the style's tinted panel.
    void paintEvent(QPaintEvent* event) override;

private:
    const TGroupBox& groupBox_;
    KeptCaptionLayout captionLayout_;
};
