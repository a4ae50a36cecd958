// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_view.h"

class TCustomLabel;

// The view of a TLabel or a TStaticText: a static control that breaks its
// caption at blanks within its width (a word longer than the width at its
// edge) and shows only the lines its height holds.
class Win32Label final : public Win32View<LabelView> {
public:
    enum class Frame { None, Outline };

    // An outlined label (a static text) draws a one-pixel box around the caption.
    Win32Label(TCustomLabel& label, HWND parent, Frame frame);

    void ShowCaption(const std::string& caption) override;
    void ShowWordWrap(bool wordWrap) override;
    void ShowAutoSize(bool autoSize) override;
    [[nodiscard]] Point TopLeftOf(std::size_t index) const override;

protected:
    void Measured() override;

private:
    // The caption as the label shows it, without its marks, in UTF-16.
    [[nodiscard]] std::wstring ShownText() const;

    TCustomLabel& label_;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool measuring_ = false;
};
