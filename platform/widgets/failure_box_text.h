// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of the failure box: the message, with "." added when it is not
// empty and its last character sorts after ".".
[[nodiscard]] QString FailureBoxText(const QString& message);
