// SPDX-License-Identifier: GPL-3.0-or-later
// The core's placement of a window, alone, for the page's script: built as a
// WebAssembly module of its own and written into the page, it places the
// window before the program's WebAssembly has even been compiled.
#include "controls/window_placement.h"

extern "C" int centredStart(int length, int spanStart, int spanLength)
{
    return CentredStart(length, spanStart, spanLength);
}
