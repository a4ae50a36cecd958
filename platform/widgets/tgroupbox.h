// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QFont>
#include <QGroupBox>

#include <memory>
#include <string>

class WrappedCaption;

// A framed container with a caption in its top edge.
class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);
    ~TGroupBox() override;

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& cp1252Caption);

protected:
    // An etched frame with the caption set into its top edge, on the
    // parent's background, without the style's tinted panel.
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption laid out for the current title, font and width, kept for the next paint.
    const WrappedCaption& CaptionLayout();

    std::unique_ptr<WrappedCaption> captionLayout_;
    QString laidOutTitle_;
    QFont laidOutFont_;
    int laidOutWidth_ = 0;
};
