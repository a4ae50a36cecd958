// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/focus_failure.h"

// Holds the German message; TControl::SetFocus throws it before any focus moves.
FocusFailure::FocusFailure()
    : Failure("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten")
{
}
