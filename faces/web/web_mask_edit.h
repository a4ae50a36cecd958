// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tmaskedit.h"
#include "faces/web/web_text_field.h"

// The view of a TMaskEdit: a text field of four positions, which takes no drop.
class WebMaskEdit : public WebTextField<MaskEditView, TMaskEdit> {
public:
    WebMaskEdit(TMaskEdit& maskEdit, const dom::Element& parent);

    void Beep() override;
    void HandleEvent(const std::string& type, const emscripten::val& event) override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
