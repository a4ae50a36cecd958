// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// A text of the controls (Windows-1252) as Qt shows it. Qt hands the
// controls the user's text as UTF-8 (QString::toStdString), and they decide
// what they take of it.
[[nodiscard]] QString Cp1252ToQString(const std::string& cp1252Text);
