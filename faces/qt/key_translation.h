// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/key_stroke.h"

class QKeyEvent;

// Qt's key presses in the controls' words; the controls decide what they do.

// A key press with the text it types, which the control types or leaves.
[[nodiscard]] KeyStroke KeyStrokeOf(const QKeyEvent& event);

// The key as the toolkit's own default gets it once the controls left it:
// without its text, which only a control types.
[[nodiscard]] QKeyEvent WithoutText(const QKeyEvent& event);
