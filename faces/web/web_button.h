// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

class TButton;

// The view of a TButton: a button element with its accelerator underlined.
class WebButton : public WebView<CaptionView> {
public:
    WebButton(TButton& button, const dom::Element& parent);

    void ShowCaption(const std::string& caption) override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    TButton& button_;
};

// Fills the element with the caption as shown: the marks gone, the accelerator underlined.
void ShowCaptionIn(const dom::Element& element, const std::string& caption);
