// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tests on the fake face: the whole window without a toolkit.

#include "demo/tests/window_test.h"

#include "tests/scenarios/fake_window_driver.h"

#include <memory>

namespace {

std::unique_ptr<WindowDriver> MakeFakeWindow()
{
    return std::make_unique<FakeWindowDriver>();
}

const auto FaceValues = testing::Values(WindowFace{"fake", &MakeFakeWindow});

} // namespace

INSTANTIATE_TEST_SUITE_P(Fake, WalkThroughTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Fake, ResetTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Fake, ResetAcceleratorTest, FaceValues);
INSTANTIATE_TEST_SUITE_P(Fake, WalkThroughMemoKeysTest, FaceValues);
