// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/deferred_view_update.h"
#include "platform/widgets/tcontrol.h"
#include "platform/widgets/wrapped_caption.h"

#include <QLabel>

#include <string>

// A caption painted opaque in its parent's background colour, from the
// top-left corner of its box, left-aligned. The base of TLabel and TStaticText.
// A new caption reads back at once; QLabel's text, the size, the accessible
// name and the repaint follow as a deferred Qt update.
class TCustomLabel : public QLabel, public TControl, private DeferredViewUpdate {
    Q_OBJECT

public:
    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    // What the caption stands for, such as "p" or "Chiffre C". A label with a
    // meaning is read by assistive technology as "meaning: caption", or
    // "meaning: leer" while the caption is empty, and follows every new caption.
    void SetMeaning(const QString& meaning);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    // The whole caption laid out at the box's width, as the label shows it.
    [[nodiscard]] const WrappedCaption& Layout() const;

protected:
    explicit TCustomLabel(QWidget* parent);

    // Draws a one-pixel box around the caption, inside which the caption lays out.
    void ShowOutline();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Runs after the caption, the wrapping or the font changed.
    virtual void LayoutChanged();

private:
    // The layout kept from one paint to the next; of a long caption, the
    // lines that start at or below lowestTop may be left out.
    [[nodiscard]] const WrappedCaption& KeptLayout(int lowestTop) const;
    void ApplyViewUpdate() override;
    void UpdateAccessibleName();

    std::string caption_;
    mutable KeptCaptionLayout layout_;
    QString meaning_;
    bool wordWrap_ = false;
    bool outlined_ = false;
};
