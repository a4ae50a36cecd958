// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_text_field.h"

class TEdit;

// The view of a TEdit: a one-line edit control.
class Win32Edit final : public Win32TextField<EditView, TEdit> {
public:
    Win32Edit(TEdit& edit, HWND parent);

protected:
    [[nodiscard]] std::string ShownContent() const override;
};
