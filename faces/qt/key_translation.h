// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/key_stroke.h"

#include <QKeyCombination>

class QKeyEvent;
class TControl;

// Qt's key presses in the controls' words; the controls decide what they do.

// A key press with the text it types, which the control types or leaves.
[[nodiscard]] KeyStroke KeyStrokeOf(const QKeyEvent& event);
// The key of a shortcut, such as the accelerator Qt matched.
[[nodiscard]] KeyStroke KeyStrokeOf(QKeyCombination combination);

// The key as the toolkit's own default gets it once the controls left it:
// without its text, which only a control types.
[[nodiscard]] QKeyEvent WithoutText(const QKeyEvent& event);

// Hands an accelerator that Qt matched for the control to the control's
// window, whose controls decide which one answers it.
void PassAccelerator(TControl& control, QKeyCombination key);
