// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The boundary between the program's Windows-1252 byte strings and Qt's text.

[[nodiscard]] QString Cp1252ToQString(const std::string& cp1252Text);

// Characters that Windows-1252 cannot hold become "?"; the controls keep such
// characters out, so their texts always convert whole.
[[nodiscard]] std::string QStringToCp1252(const QString& text);

// User input as a text control takes it: NFC-normalised, so that "u" with a
// combining diaeresis becomes one "ü", then without every character that
// Windows-1252 cannot hold and without the invisible control characters (C0
// but the tab and the line feed, DEL, C1). Windows-1252's own characters at
// 0x80 to 0x9F, such as "€", are printable and stay.
[[nodiscard]] QString AcceptedInput(const QString& input);
