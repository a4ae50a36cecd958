// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QString;

// The text a key press types; empty for control keys and for shortcuts held
// with Ctrl (Ctrl+Alt, that is AltGr, still types).
[[nodiscard]] QString TypedText(const QKeyEvent& event);
