// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_clipboard.h"

#include "faces/win32/wide_text.h"

#include <windows.h>

#include <cstring>

namespace {

// The clipboard, open for as long as it lives; another program may hold it.
class OpenedClipboard {
public:
    OpenedClipboard()
        : open_(OpenClipboard(nullptr) != FALSE)
    {
    }
    ~OpenedClipboard()
    {
        // Closes only what this object opened itself.
        if (open_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    [[nodiscard]] bool Open() const { return open_; }

private:
    bool open_;
};

} // namespace

std::string Win32Clipboard::Text() const
{
    // Lives until the function returns, because the data handle is valid only while the clipboard
    // stays open. The handle belongs to the clipboard and is not freed here.
    const OpenedClipboard clipboard;
    HANDLE const data = clipboard.Open() ? GetClipboardData(CF_UNICODETEXT) : nullptr;
    if (data == nullptr)
        return {};
    const auto* const text = static_cast<const wchar_t*>(GlobalLock(data));
    std::string utf8 = text != nullptr ? Utf8FromWide(text) : std::string();
    GlobalUnlock(data);
    return utf8;
}

void Win32Clipboard::SetText(const std::string& cp1252Text)
{
    const std::wstring text = WideFromCp1252(cp1252Text);
    const OpenedClipboard clipboard;
    if (!clipboard.Open())
        return;
    // The terminator is copied too: "Neu" takes 4 units, 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL const data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (data == nullptr)
        return;
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    // Emptied only after the allocation succeeded, so running out of memory leaves the former
    // contents in place.
    EmptyClipboard();
    // An accepted block belongs to the system from then on; only a refused one is freed here.
    if (SetClipboardData(CF_UNICODETEXT, data) == nullptr)
        GlobalFree(data);
}
