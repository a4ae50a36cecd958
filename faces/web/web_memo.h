// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tmemo.h"
#include "faces/web/web_text_field.h"

// The view of a TMemo: a text area, whose lines the browser lays out.
class WebMemo : public WebTextField<MemoView, TMemo> {
public:
    WebMemo(TMemo& memo, const dom::Element& parent);

    void ShowWordWrap(bool wordWrap) override;
    void ShowScrollBars(TScrollStyle scrollBars) override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
