// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TForm;

// The view of a TForm: a top-level window in the button face with a single
// fixed border, the system menu and the minimise and maximise buttons. It
// tells the core of every change of its state and size that the window
// system makes, of its coming to the front, and rescales itself and its
// controls when it moves to a screen of another density.
class Win32Form final : public Win32View<FormView> {
public:
    explicit Win32Form(TForm& form);

    void ShowCaption(const std::string& caption) override;
    void SetFont(const FontSpec& font) override;
    void SetClientSize(int width, int height) override;
    [[nodiscard]] Box Bounds() const override;

protected:
    std::optional<LRESULT> Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    TForm& form_;
};
