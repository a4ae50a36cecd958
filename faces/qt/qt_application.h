// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/application_face.h"

#include <memory>

// Qt's application with the Qt face's views, for the application object;
// Qt takes its own options from the command line.
[[nodiscard]] std::unique_ptr<ApplicationFace> MakeQtApplicationFace(int& argc, char** argv);
