// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/web/web_view.h"

class TCustomLabel;

// The view of a TLabel or a TStaticText: the caption in a box, from its
// top-left corner; a static text draws a one-pixel outline around it.
class WebLabel : public WebView<LabelView> {
public:
    enum class Frame { None, Outline };

    WebLabel(TCustomLabel& label, const emscripten::val& parent, Frame frame);

    void Place(const Box& box) override;
    void SetFont(const FontSpec& font) override;
    [[nodiscard]] Box Bounds() const override;
    void SetAccessibleName(const std::string& name) override;
    void ShowCaption(const std::string& caption) override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowAutoSize(bool autoSize) override;
    [[nodiscard]] Point TopLeftOf(std::size_t index) const override;

private:
    // With AutoSize, takes the size of the text after the caption, the
    // wrapping, the font or the box changed.
    void FitText();

    Box box_{};
    bool wordWrap_ = false;
    bool autoSize_ = false;
};
