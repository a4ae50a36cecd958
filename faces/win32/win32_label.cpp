// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_label.h"

#include "controls/caption_marks.h"
#include "controls/tcustomlabel.h"
#include "faces/win32/caption_lines.h"
#include "faces/win32/font_cache.h"
#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/window_class.h"

#include <algorithm>
#include <limits>
#include <vector>
#include <utility>

namespace {

constexpr DWORD WrappingStyles = SS_LEFT | SS_LEFTNOWORDWRAP | SS_EDITCONTROL;

} // namespace

Win32Label::Win32Label(TCustomLabel& label, HWND parent, Frame frame)
    : Win32View(label, MakeChildWindow(L"STATIC", SS_LEFTNOWORDWRAP | (frame == Frame::Outline ? WS_BORDER : 0), parent))
    , label_(label)
{
}

void Win32Label::ShowCaption(const std::string& caption)
{
    // The caption's marks are Windows' own: "&&" shows one "&".
    SetWindowTextW(Window(), WideFromCp1252(caption).c_str());
    Measured();
}

void Win32Label::ShowWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    // A static control reads its style each time it paints.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE)) & ~WrappingStyles;
    SetWindowLongPtrW(Window(), GWL_STYLE, style | (wordWrap ? SS_LEFT | SS_EDITCONTROL : SS_LEFTNOWORDWRAP));
    InvalidateRect(Window(), nullptr, TRUE);
    Measured();
}

void Win32Label::ShowAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Measured();
}

std::wstring Win32Label::ShownText() const
{
    return WideFromCp1252(::ShowCaption(label_.Caption()).text);
}

Point Win32Label::TopLeftOf(std::size_t index) const
{
    const std::wstring text = ShownText();
    const MeasuringContext measuring(ShownFontHandle());
    const std::vector<std::size_t> starts = wordWrap_ ? LineStarts(measuring.Get(), text, ScreenScale::Scaled(box_.width))
                                                      : LineStarts(measuring.Get(), text, std::numeric_limits<int>::max());
    const auto line = std::upper_bound(starts.begin(), starts.end(), index) - starts.begin() - 1;
    const std::size_t lineStart = starts[static_cast<std::size_t>(line)];
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Get(), &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(measuring.Get(), text.c_str() + lineStart, static_cast<int>(std::min(index, text.size()) - lineStart),
                          &extent);
    return {ScreenScale::Unscaled(extent.cx), ScreenScale::Unscaled(static_cast<int>(line) * metrics.tmHeight)};
}

void Win32Label::Measured()
{
    if (!autoSize_ || measuring_)
        return;
    const MeasuringContext measuring(ShownFontHandle());
    std::wstring text = ShownText();
    // The empty caption takes the width of one blank.
    if (text.empty())
        text = L" ";
    RECT extent{0, 0, wordWrap_ ? ScreenScale::Scaled(box_.width) : 0, 0};
    DrawTextW(measuring.Get(), text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK | DT_EDITCONTROL : 0));
    const int width = wordWrap_ ? box_.width : ScreenScale::Unscaled(extent.right);
    const bool before = std::exchange(measuring_, true);
    PlaceWindow({box_.left, box_.top, width, ScreenScale::Unscaled(extent.bottom)});
    measuring_ = before;
}
