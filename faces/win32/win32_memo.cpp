// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_memo.h"

#include "controls/memo_text.h"
#include "controls/tmemo.h"
#include "faces/win32/window_class.h"

namespace {

constexpr DWORD MemoStyle = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOHIDESEL;

} // namespace

Win32Memo::Win32Memo(TMemo& memo, HWND parent)
    : Win32TextField(memo, MakeChildWindow(L"EDIT", MemoStyle | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE))
{
}

void Win32Memo::ShowWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    Rebuild();
}

void Win32Memo::ShowScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    Rebuild();
}

std::string Win32Memo::ShownContent() const
{
    // The edit control holds each line break as "\r\n", as the memo does.
    return field_.State().Text();
}

int Win32Memo::EditPosition(int fieldPosition) const
{
    return static_cast<int>(HeldPosition(field_.State().Text(), static_cast<std::size_t>(fieldPosition)));
}

int Win32Memo::FieldPosition(int editPosition) const
{
    return static_cast<int>(ShownPosition(field_.State().Text(), static_cast<std::size_t>(editPosition)));
}

void Win32Memo::Rebuild()
{
    const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    const bool vertical = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    const auto kept = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE)) & (WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_CLIPSIBLINGS);
    RebuildWithStyle(kept | MemoStyle | (wordWrap_ ? 0 : ES_AUTOHSCROLL) | (horizontal ? WS_HSCROLL : 0)
                     | (vertical ? WS_VSCROLL : 0));
    ShowState();
}
