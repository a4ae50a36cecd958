// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <vector>

// Text a user can bring into the window, and what the program must make of it.

// A sample of one kind of character.
struct CharacterClass {
    QString name;
    QString sample;
};

// Every character of Windows-1252, in the order of the byte values 0 to 255.
[[nodiscard]] QString AllCp1252Characters();

// Samples of every kind of character that Windows-1252 cannot hold, with
// combining marks that compose into a character it can hold among them.
[[nodiscard]] const std::vector<CharacterClass>& CharactersOutsideCp1252();

// What the plain-text memo holds after this input went into it while empty:
// composed (NFC), each line break ("\r\n", "\r", "\n", U+2028, U+2029) as
// "\r\n", without the characters Windows-1252 cannot hold and without the
// control characters other than the tab and the line break, and cut to the
// longest start that counts at most limit characters (a line break counts two
// and is never cut in half).
[[nodiscard]] std::string MemoTextOf(const QString& input, int limit);

// The number of characters the memo counts for its limit: a line break counts two.
[[nodiscard]] int CountedLength(const QString& text);

// The text the receiver gets back with the right key: the same characters,
// each one outside the alphabet replaced by "#".
[[nodiscard]] std::string ReceivedText(const std::string& cp1252Text);
