// SPDX-License-Identifier: GPL-3.0-or-later
// The names assistive technology reads for the window's controls on the
// Windows face, as a screen reader asks for them (MSAA).

#include "faces/win32/native_window.h"
#include "faces/win32/wide_text.h"
#include "tests/scenarios/win32_window_driver.h"
#include "ui/tform1.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

namespace {

// The name of the window's client object, as a screen reader asks for it.
std::string AccessibleNameOf(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT read = accessible->get_accName(self, &name);
    accessible->Release();
    if (FAILED(read) || name == nullptr)
        return "(no name)";
    std::string utf8 = Utf8FromWide(name);
    SysFreeString(name);
    return utf8;
}

struct NamedControl {
    const char* control;
    const char* accessibleName;
};

// A button is read by its caption without the accelerator's mark; a field
// by the name the window gives it; a value by its meaning and value.
constexpr NamedControl Names[]{
    {"btnNeu", "Neu"},
    {"btn_pqEn", "Schlüssel festlegen"},
    {"memo_Klartext", "Klartext"},
    {"edtD2", "Privater Schlüssel D"},
    {"lblp", "p: leer"},
};

class Win32AccessibleNameTest : public testing::TestWithParam<NamedControl> {};

TEST_P(Win32AccessibleNameTest, ReadsAsOnTheOtherFaces)
{
    Win32WindowDriver window;
    const TControl& control = *window.Form().FindControl(GetParam().control);
    EXPECT_EQ(AccessibleNameOf(NativeWindow::Of(control).Window()), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, Win32AccessibleNameTest, testing::ValuesIn(Names),
                         [](const testing::TestParamInfo<NamedControl>& row) { return std::string(row.param.control); });

} // namespace
