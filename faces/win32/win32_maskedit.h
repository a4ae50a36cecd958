// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_text_field.h"

class TMaskEdit;

// The view of a TMaskEdit: a one-line edit control that shows the field's
// positions, an empty one as a blank.
class Win32MaskEdit final : public Win32TextField<MaskEditView, TMaskEdit> {
public:
    Win32MaskEdit(TMaskEdit& maskEdit, HWND parent);

    void Beep() override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
