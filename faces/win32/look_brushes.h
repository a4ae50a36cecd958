// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The brushes of the window's colours, made once for the program's life.

// The button face: the window's background and that of its labels, frames and pages.
[[nodiscard]] HBRUSH ButtonFaceBrush();
