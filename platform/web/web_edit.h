// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/web/web_view.h"

class TEdit;

// The view of a TEdit: a text field that keeps what Windows-1252 can hold.
class WebEdit : public WebView<EditView> {
public:
    WebEdit(TEdit& edit, const emscripten::val& parent);

    void ShowText(const std::string& text) override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    void ShowEnabledState(bool enabled) override;

private:
    TEdit& edit_;
};
