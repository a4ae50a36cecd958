// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/caption_lines.h"

#include <algorithm>

namespace {

// How many characters from the start fit into the width.
std::size_t FittingCount(HDC dc, std::wstring_view text, int width)
{
    int fitting = 0;
    SIZE extent{};
    GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), width, &fitting, nullptr, &extent);
    return static_cast<std::size_t>(fitting);
}

// Where the line after the one starting at start begins, within a paragraph ending at end.
std::size_t NextLineStart(HDC dc, std::wstring_view text, std::size_t start, std::size_t end, int width)
{
    const std::size_t fitting = FittingCount(dc, text.substr(start, end - start), width);
    if (start + fitting >= end)
        return end;
    // A blank right after the fitting characters ends the line too.
    const std::size_t blank = text.substr(start, fitting + 1).rfind(L' ');
    std::size_t next = blank == std::wstring_view::npos || blank == 0 ? start + std::max<std::size_t>(fitting, 1)
                                                                      : start + blank;
    while (next < end && text[next] == L' ')
        ++next;
    return next;
}

} // namespace

std::vector<std::size_t> LineStarts(HDC dc, std::wstring_view text, int width)
{
    std::vector<std::size_t> starts{0};
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lineBreak = std::min(text.find(L'\n', start), text.size());
        std::size_t next = NextLineStart(dc, text, start, lineBreak, width);
        if (next == lineBreak) {
            if (lineBreak == text.size())
                break;
            next = lineBreak + 1;
        }
        starts.push_back(next);
        start = next;
    }
    return starts;
}
