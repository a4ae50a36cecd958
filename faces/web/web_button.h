// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/web/web_view.h"

class TButton;

// The view of a TButton: a button element with its accelerator underlined.
// Its clicks are the window's (TForm::Release), and so are its keys.
class WebButton : public WebView<CaptionView> {
public:
    WebButton(TButton& button, const dom::Element& parent);

    void ShowCaption(const std::string& caption) override;

protected:
    void ShowEnabledState(bool enabled) override;
};

// Fills the element with the caption as shown: the marks gone, the accelerator underlined.
void ShowCaptionIn(const dom::Element& element, const std::string& caption);
