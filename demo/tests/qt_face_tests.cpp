// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tests on the Qt face: real mouse and key events on the
// program's window on the offscreen screen.

#include "demo/tests/window_test.h"

#include "controls/tapplication.h"
#include "faces/qt/qt_application.h"
#include "tests/scenarios/qt_window_driver.h"

#include <memory>

namespace {

std::unique_ptr<WindowDriver> MakeQtWindow()
{
    return std::make_unique<QtWindowDriver>();
}

const auto FaceValues = testing::Values(WindowFace{"qt", &MakeQtWindow});

} // namespace

INSTANTIATE_TEST_SUITE_P(Qt, WalkThroughTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Qt, WalkThroughMemoKeysTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Qt, ResetTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Qt, ResetAcceleratorTest, FaceValues);

int main(int argc, char** argv)
{
    TApplication application(MakeQtApplicationFace(argc, argv));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
