// SPDX-License-Identifier: GPL-3.0-or-later
// The names assistive technology reads for the window's controls on the
// Windows face, as a screen reader asks for them (MSAA).

#include "faces/win32/native_window.h"
#include "faces/win32/wide_text.h"
#include "tests/scenarios/win32_window_driver.h"
#include "ui/tform1.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <string>

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AccessibleObject = std::unique_ptr<IAccessible, Releaser>;

// The window's client object, as a screen reader asks for it; nullptr for none.
AccessibleObject ClientObjectOf(HWND window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return nullptr;
    return AccessibleObject(accessible);
}

std::string NameOf(IAccessible& accessible)
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (FAILED(accessible.get_accName(self, &name)) || name == nullptr)
        return "(no name)";
    std::string utf8 = Utf8FromWide(name);
    SysFreeString(name);
    return utf8;
}

HWND WindowOf(Win32WindowDriver& window, const char* control)
{
    return NativeWindow::Of(*window.Form().FindControl(control)).Window();
}

// The name of the control's client object, as a screen reader reads it.
std::string AccessibleNameOf(Win32WindowDriver& window, const char* control)
{
    const AccessibleObject accessible = ClientObjectOf(WindowOf(window, control));
    return accessible ? NameOf(*accessible) : "(no accessible object)";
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
    EXPECT_EQ(AccessibleNameOf(window, GetParam().control), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Controls, Win32AccessibleNameTest, testing::ValuesIn(Names),
                         [](const testing::TestParamInfo<NamedControl>& row) { return std::string(row.param.control); });

// A value is read by the value the key step shows, by a screen reader that
// asks anew and by one that kept the object from before.
TEST(Win32AccessibleValueTest, ReadsTheValueTheKeyStepShows)
{
    Win32WindowDriver window;
    const AccessibleObject pBefore = ClientObjectOf(WindowOf(window, "lblp"));
    ASSERT_NE(pBefore, nullptr);
    // The prime table's indexes of p = 23 and q = 29, then E = 13: n = 667, D = 237.
    window.Random().Script({8, 9, 13});
    window.Click("btn_pqEn");

    for (const NamedControl& value : {NamedControl{"lblp", "p: 23"}, NamedControl{"lbln", "n: 667"},
                                      NamedControl{"lblD", "D: 237"}})
        EXPECT_EQ(AccessibleNameOf(window, value.control), value.accessibleName) << value.control;
    EXPECT_EQ(NameOf(*pBefore), "p: 23");
}

} // namespace
