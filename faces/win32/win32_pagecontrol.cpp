// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/win32_pagecontrol.h"

#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"
#include "faces/win32/window_class.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

TCITEMW TabItem(const std::wstring& caption)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The tab control copies the caption and never writes to it.
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    return item;
}

} // namespace

Win32PageControl::Win32PageControl(TPageControl& pageControl, HWND parent)
    : Win32View(pageControl, MakeChildWindow(ContainerClass(), WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT))
    , pageControl_(pageControl)
    , tabRow_(MakeChildWindow(WC_TABCONTROLW, WS_TABSTOP | TCS_TABS | TCS_MULTILINE, Window()))
{
    Listen(tabRow_);
    SendMessageW(tabRow_, WM_SETFONT, reinterpret_cast<WPARAM>(ShownFontHandle()), TRUE);
}

void Win32PageControl::AddPage(TTabSheet& page)
{
    const std::wstring caption = WideFromCp1252(page.Caption());
    const TCITEMW item = TabItem(caption);
    SendMessageW(tabRow_, TCM_INSERTITEMW, pages_.size(), reinterpret_cast<LPARAM>(&item));
    HWND const pageWindow = NativeWindow::Of(page).Window();
    pages_.push_back(pageWindow);
    SetWindowPos(pageWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Measured();
}

void Win32PageControl::ShowTabCaption(int index, const std::string& caption)
{
    const std::wstring shown = WideFromCp1252(caption);
    const TCITEMW item = TabItem(shown);
    SendMessageW(tabRow_, TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    Measured();
}

void Win32PageControl::ShowPage(int index)
{
    SendMessageW(tabRow_, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    for (std::size_t page = 0; page < pages_.size(); ++page)
        ShowWindow(pages_[page], static_cast<int>(page) == index ? SW_SHOWNA : SW_HIDE);
}

RECT Win32PageControl::TabRect(int index) const
{
    RECT tab{};
    SendMessageW(tabRow_, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    return tab;
}

std::optional<LRESULT> Win32PageControl::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window == tabRow_) {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The window has given the tab row the focus for the press.
            TCHITTESTINFO hit{};
            hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const auto index = static_cast<int>(SendMessageW(tabRow_, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
            if (index >= 0 && pageControl_.Page(index) != pageControl_.ActivePage())
                pageControl_.RequestPage(index);
            return 0;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // The window has left the key: the tab row would change the page with an arrow.
            return 0;
        default:
            break;
        }
    } else if (message == WM_SIZE) {
        Measured();
    }
    return Win32View::Handle(window, message, wParam, lParam);
}

void Win32PageControl::Measured()
{
    RECT area;
    GetClientRect(Window(), &area);
    MoveWindow(tabRow_, 0, 0, area.right, area.bottom, TRUE);
    SendMessageW(tabRow_, WM_SETFONT, reinterpret_cast<WPARAM>(ShownFontHandle()), TRUE);
    // The pages fill the tab row's display area.
    SendMessageW(tabRow_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    const Box pageBox{ScreenScale::Unscaled(area.left), ScreenScale::Unscaled(area.top),
                      ScreenScale::Unscaled(area.right - area.left), ScreenScale::Unscaled(area.bottom - area.top)};
    for (int index = 0; index < pageControl_.PageCount(); ++index) {
        if (static_cast<std::size_t>(index) < pages_.size())
            pageControl_.Page(index)->View().Place(pageBox);
    }
}
