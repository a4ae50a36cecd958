// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The title of the application from its program file: the name after the last
// path separator ("/" or "\") and before the first dot, with every letter
// after the first turned to lower case.
[[nodiscard]] QString ApplicationTitle(const QString& programPath);
