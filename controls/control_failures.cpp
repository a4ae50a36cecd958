// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_failures.h"

EditMaskFailure::EditMaskFailure()
    : Failure("Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.")
{
}

FocusFailure::FocusFailure()
    : Failure("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten")
{
}
