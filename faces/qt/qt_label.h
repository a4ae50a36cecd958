// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"
#include "faces/qt/wrapped_caption.h"

#include <QLabel>

class TCustomLabel;

// The view of a TLabel or a TStaticText: the caption painted opaque in the
// parent's background colour, from the top-left corner of the box. QLabel's
// own text is what accessibility reads; the painting is ours.
class QtLabel : public QtView<QLabel, LabelView> {
public:
    enum class Frame { None, Outline };

    // An outlined label (a static text) draws a one-pixel box around the
    // caption, lays the caption out inside it and is skipped by Tab.
    QtLabel(TCustomLabel& label, QWidget* parent, Frame frame);

    void ShowCaption(const std::string& caption) override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowAutoSize(bool autoSize) override;
    [[nodiscard]] Point TopLeftOf(std::size_t index) const override;

    // The whole caption laid out at the box's width, as the label shows it.
    [[nodiscard]] const WrappedCaption& Layout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The layout kept from one paint to the next; of a long caption, the
    // lines that start at or below lowestTop may be left out.
    [[nodiscard]] const WrappedCaption& KeptLayout(int lowestTop) const;
    // With AutoSize, takes the size of the text after the caption, the
    // wrapping or the font changed.
    void FitText();

    // The caption is read from the label when it is laid out, without a copy.
    const TCustomLabel& label_;
    mutable KeptCaptionLayout layout_;
    bool outlined_;
    bool wordWrap_ = false;
    bool autoSize_ = false;
};
