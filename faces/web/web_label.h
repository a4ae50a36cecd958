// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

class TCustomLabel;

// The view of a TLabel or a TStaticText: the caption in a box, from its
// top-left corner; a static text draws a one-pixel outline around it.
class WebLabel : public WebView<LabelView> {
public:
    enum class Frame { None, Outline };

    WebLabel(TCustomLabel& label, const dom::Element& parent, Frame frame);

    void Place(const Box& box) override;
    void SetFont(const FontSpec& font) override;
    [[nodiscard]] Box Bounds() const override;
    void SetAccessibleName(const std::string& name) override;
    void ShowCaption(const std::string& caption) override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowAutoSize(bool autoSize) override;
    [[nodiscard]] Point TopLeftOf(std::size_t index) const override;

private:
    // With AutoSize, the element takes its text's size by itself, after the
    // caption, the wrapping, the font or the box changed; the page lays it
    // out with everything else.
    void FitText();
    // The box, with a self-sizing label's size read from the page's layout
    // the first time it is asked for after a change.
    [[nodiscard]] const Box& MeasuredBox() const;

    mutable Box box_{};
    mutable bool measured_ = true;
    // Whether the element holds a text, which an empty caption leaves it without.
    bool hasText_ = false;
    bool wordWrap_ = false;
    bool autoSize_ = false;
};
