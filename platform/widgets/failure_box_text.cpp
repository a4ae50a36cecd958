// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/failure_box_text.h"

// Compares by character code: "Fehler" becomes "Fehler.", while "Halt!" stays, as "!" sorts before
// ".".
QString FailureBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}
