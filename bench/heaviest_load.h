// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The walk-through at its heaviest, on every face's benchmarks.

// Draws that pick p = 37 and q = 41 (n = 1517) and E = 23, whose D = 1127 is
// the largest D of all keys.
inline const std::vector<int> LargestKeyDraws{11, 12, 23};
inline const std::string LargestKeyD = "1127";
// The largest D the field takes: four million multiplications for 400 blocks.
inline const std::string LargestFieldD = "9999";

// A text of the given length (Windows-1252) that runs through every symbol of
// the alphabet and one character outside it ("#", shown as itself), so that
// its blocks take every value a text can give: at the 400 characters the memo
// takes, 800 digits, 400 blocks and 86 distinct cipher values to decrypt.
[[nodiscard]] std::string TextOfLength(std::size_t length);
