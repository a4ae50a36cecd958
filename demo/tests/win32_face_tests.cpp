// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tests on the Windows face: real input through the system's
// queue to the window of Windows' own controls.

#include "demo/tests/window_test.h"

#include "tests/scenarios/win32_window_driver.h"

#include <memory>

namespace {

std::unique_ptr<WindowDriver> MakeWin32Window()
{
    return std::make_unique<Win32WindowDriver>();
}

const auto FaceValues = testing::Values(WindowFace{"win32", &MakeWin32Window});

} // namespace

INSTANTIATE_TEST_SUITE_P(Win32, WalkThroughTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Win32, WalkThroughMemoKeysTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Win32, ResetTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Win32, ResetAcceleratorTest, FaceValues);
