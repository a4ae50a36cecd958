// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/win32/win32_text_field.h"

class TMemo;

// The view of a TMemo: a multi-line edit control, which wraps the lines
// and moves over them for the keys the memo leaves (Up, Down, Home, End).
class Win32Memo final : public Win32TextField<MemoView, TMemo> {
public:
    Win32Memo(TMemo& memo, HWND parent);

    void ShowWordWrap(bool wordWrap) override;
    void ShowScrollBars(TScrollStyle scrollBars) override;

protected:
    [[nodiscard]] std::string ShownContent() const override;
    [[nodiscard]] int EditPosition(int fieldPosition) const override;
    [[nodiscard]] int FieldPosition(int editPosition) const override;

private:
    // An edit control takes its wrapping and scroll bars only when it is made.
    void Rebuild();

    bool wordWrap_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
};
