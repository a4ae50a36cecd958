// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tedit.h"
#include "faces/web/web_text_field.h"

// The view of a TEdit: a text field. A text set by a step shows from its
// beginning, where it puts the cursor, as a narrow box should show an address.
class WebEdit : public WebTextField<EditView, TEdit> {
public:
    WebEdit(TEdit& edit, const dom::Element& parent);

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
