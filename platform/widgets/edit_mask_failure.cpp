// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/edit_mask_failure.h"

// Holds the German message, which tells the user that Esc undoes the change.
EditMaskFailure::EditMaskFailure()
    : Failure("Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.")
{
}
