// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The boundary between the program's Windows-1252 byte strings and Qt's text.

[[nodiscard]] QString Cp1252ToQString(const std::string& cp1252Text);

// Characters that Windows-1252 cannot hold become "?"; the controls keep such
// characters out, so their texts always convert whole.
[[nodiscard]] std::string QStringToCp1252(const QString& text);

// A text whose line breaks are "\r\n" as Qt's plain text holds it: each
// break as one "\n".
[[nodiscard]] QString Cp1252LinesToQString(const std::string& cp1252Text);

// Qt's plain text in Windows-1252, each of Qt's line breaks (line feed,
// paragraph and line separator) as "\n"; characters that the code page
// cannot hold are left out.
[[nodiscard]] std::string QtLinesToCp1252(const QString& text);

// User input in Windows-1252, ready for the controls' own rules: first
// NFC-normalised, so that "u" with a combining diaeresis becomes one "ü",
// then as QtLinesToCp1252 gives it.
[[nodiscard]] std::string Cp1252Input(const QString& input);

// User input as a text control takes it (AcceptedUserText), each line break
// as one "\n".
[[nodiscard]] QString AcceptedInput(const QString& input);
