// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/application_face.h"

#include <memory>

// The page with the browser face's views, for the application object; the
// page has no command line.
[[nodiscard]] std::unique_ptr<ApplicationFace> MakeWebApplicationFace(int& argc, char** argv);
