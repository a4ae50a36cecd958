// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

class TControl;

// Pops up a text field's context menu at that point of the screen, as an
// edit control's own would: Undo, the clipboard's commands, Delete and
// Select All, each carried out by the field.
void PopUpEditMenu(HWND window, TControl& field, bool hasSelection, bool canUndo, POINT atScreen);
