// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcontrol.h"

#include <QLabel>

#include <string>

class WrappedCaption;

// A caption painted opaque in its parent's background colour, from the
// top-left corner of its box, left-aligned. The base of TLabel and TStaticText.
class TCustomLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    // The caption laid out in the box as it is painted.
    [[nodiscard]] WrappedCaption Layout() const;

protected:
    explicit TCustomLabel(QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Runs after the caption, the wrapping or the font changed.
    virtual void LayoutChanged();

private:
    std::string caption_;
    bool wordWrap_ = false;
};
