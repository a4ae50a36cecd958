// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/screen_scale.h"

#include "controls/typefaces.h"
#include "faces/win32/wide_text.h"

namespace {

constexpr int DesignedDpi = 96;
// The window font's height and line height at 96 dpi.
constexpr int WindowFontHeight = 11;
constexpr int DesignedLineHeight = 13;

UINT currentDpi = DesignedDpi;
int lineHeight = DesignedLineHeight;

// The line height of the window font at that density.
int WindowFontLineHeight(UINT dpi)
{
    LOGFONTW description{};
    description.lfHeight = -MulDiv(WindowFontHeight, static_cast<int>(dpi), DesignedDpi);
    const std::wstring face = WideFromUtf8(MsSansSerifFamilies.front().name);
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    HFONT const font = CreateFontIndirectW(&description);
    HDC const screen = GetDC(nullptr);
    HGDIOBJ const before = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return metrics.tmHeight;
}

} // namespace

void ScreenScale::Set(UINT dpi)
{
    currentDpi = dpi;
    lineHeight = dpi == DesignedDpi ? DesignedLineHeight : WindowFontLineHeight(dpi);
}

UINT ScreenScale::Dpi()
{
    return currentDpi;
}

int ScreenScale::Scaled(int length)
{
    return MulDiv(length, lineHeight, DesignedLineHeight);
}

int ScreenScale::Unscaled(int length)
{
    return MulDiv(length, DesignedLineHeight, lineHeight);
}

RECT ScreenScale::Scaled(const Box& box)
{
    const int left = Scaled(box.left);
    const int top = Scaled(box.top);
    return {left, top, left + Scaled(box.width), top + Scaled(box.height)};
}
