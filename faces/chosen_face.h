// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/application_face.h"

#include <memory>

// The face the build chose for the program (faces/CMakeLists.txt), made for
// its application object.
[[nodiscard]] std::unique_ptr<ApplicationFace> MakeChosenFace(int& argc, char** argv);
