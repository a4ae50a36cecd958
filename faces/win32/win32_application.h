// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/application_face.h"

#include <memory>

class TForm;

// The Windows face's part of the application object: the common controls,
// the failure box, the message loop and the window's first show.
[[nodiscard]] std::unique_ptr<ApplicationFace> MakeWin32ApplicationFace(int& argc, char** argv);

// Shows the main window for the first time, centred on the work area of its screen.
void ShowMainWindow(const TForm& mainWindow);
