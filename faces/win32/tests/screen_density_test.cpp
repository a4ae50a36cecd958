// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen of one and a half times the designed density: the
// window and everything in it grow with the window font's line height.
// Usage: win32_screen_density_test PROGRAM

#include "started_program.h"

#include "faces/win32/wide_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

std::wstring programPath;

constexpr DWORD WindowWait = 60'000;
// 144 dpi, as Windows' scaling of 150 %.
constexpr DWORD HighDensity = 144;
constexpr double DesignedWidth = 701;
constexpr double DesignedHeight = 589;

// The density that programs started from now on take, set for the user and
// put back as it was.
class ScreenDensitySetting {
public:
    explicit ScreenDensitySetting(DWORD dpi)
    {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                        nullptr, &key_, nullptr);
        DWORD before = 0;
        DWORD size = sizeof before;
        if (RegQueryValueExW(key_, Value, nullptr, nullptr, reinterpret_cast<BYTE*>(&before), &size) == ERROR_SUCCESS)
            before_ = before;
        RegSetValueExW(key_, Value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    ~ScreenDensitySetting()
    {
        if (before_)
            RegSetValueExW(key_, Value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*before_), sizeof *before_);
        else
            RegDeleteValueW(key_, Value);
        RegCloseKey(key_);
    }
    ScreenDensitySetting(const ScreenDensitySetting&) = delete;
    ScreenDensitySetting& operator=(const ScreenDensitySetting&) = delete;

private:
    static constexpr const wchar_t* Value = L"LogPixels";
    HKEY key_ = nullptr;
    std::optional<DWORD> before_;
};

// The size of a window's client area.
SIZE ClientSizeOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

TEST(ScreenDensityTest, TheWindowAndItsControlsGrowWithTheWindowFont)
{
    const ScreenDensitySetting density(HighDensity);
    StartedProgram program(programPath, L"");
    HWND const window = program.WaitForMainWindow(WindowWait);
    ASSERT_NE(window, nullptr) << "the program showed no window";
    const SIZE client = ClientSizeOf(window);
    HWND const button = FindWindowExW(window, nullptr, L"BUTTON", L"&Neu");
    ASSERT_NE(button, nullptr) << "no button \"&Neu\" on the window";
    RECT place{};
    GetWindowRect(button, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(program.Close(window), 0U);

    // The line height of the window font grows a little more or less than the density.
    const double scale = client.cx / DesignedWidth;
    EXPECT_NEAR(scale, 1.5, 0.1) << "client area " << client.cx << " x " << client.cy;
    EXPECT_NEAR(client.cy / DesignedHeight, scale, 0.01) << "client area " << client.cx << " x " << client.cy;
    // "&Neu" stands at 624, 2 with 75 x 17 over the tab row.
    EXPECT_NEAR(place.left / 624.0, scale, 0.01);
    EXPECT_NEAR((place.right - place.left) / 75.0, scale, 0.03);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: win32_screen_density_test PROGRAM\n");
        return 2;
    }
    programPath = WideFromUtf8(argv[1]);
    return RUN_ALL_TESTS();
}
