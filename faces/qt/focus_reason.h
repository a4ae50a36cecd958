// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/focus_holder.h"

#include <Qt>

// The causes of focus moves in Qt's words and back. Qt's widgets show a move
// by its reason: a line edit selects its text when Tab brings the focus.

[[nodiscard]] Qt::FocusReason FocusReasonOf(FocusCause cause);
[[nodiscard]] FocusCause FocusCauseOf(Qt::FocusReason reason);
