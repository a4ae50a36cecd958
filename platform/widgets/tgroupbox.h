// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"
#include "platform/widgets/wrapped_caption.h"

#include <QGroupBox>

#include <string>

// A framed container with a caption in its top edge.
class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

protected:
    // An etched frame with the caption set into its top edge, on the
    // parent's background, without the style's tinted panel.
    void paintEvent(QPaintEvent* event) override;

private:
    std::string caption_;
    KeptCaptionLayout captionLayout_;
};
