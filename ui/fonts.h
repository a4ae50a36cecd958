// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The two faces the window is designed in. Where a face is not installed,
// MakeFont picks the nearest face at hand.
enum class Face { Verdana, MsSansSerif };

// A font of the given face and character height in pixels (at 96 dpi).
[[nodiscard]] QFont MakeFont(Face face, int pixelHeight, bool bold = false);
