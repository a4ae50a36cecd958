// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// Hands one message of the thread's queue on: the keys, presses and
// releases of the program's windows go to their window's entry (TForm),
// which decides; what it leaves goes on to the windows' classes, without
// the text of a key, which only the core types.
void RouteMessage(MSG& message);
