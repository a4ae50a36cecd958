// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/wide_text.h"

#include "base/cp1252.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

// Converts between UTF-16 and UTF-8 or Windows-1252. The UTF-8 conversions first ask Windows for
// the length and then fill a string of just that size; empty text returns early, because those
// calls fail on a size of zero.
std::wstring WideFromUtf8(std::string_view utf8Text)
{
    if (utf8Text.empty())
        return {};
    const int size = static_cast<int>(utf8Text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wideText)
{
    if (wideText.empty())
        return {};
    // With the size given, the text needs no terminator and none is counted in the result.
    const int size = static_cast<int>(wideText.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wideText.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wideText.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring WideFromCp1252(std::string_view cp1252Text)
{
    std::wstring wide;
    wide.reserve(cp1252Text.size());
    // The cast to unsigned char keeps bytes from 0x80 up, such as the euro sign, from becoming
    // negative.
    std::transform(cp1252Text.begin(), cp1252Text.end(), std::back_inserter(wide), [](char byte) {
        return static_cast<wchar_t>(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    });
    return wide;
}
