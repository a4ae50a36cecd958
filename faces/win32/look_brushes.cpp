// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/look_brushes.h"

#include "controls/look.h"

// Creates one shared brush on the first call; callers must not delete it.
HBRUSH ButtonFaceBrush()
{
    static HBRUSH const brush = CreateSolidBrush(RGB(ButtonFace.red, ButtonFace.green, ButtonFace.blue));
    return brush;
}
