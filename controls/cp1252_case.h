// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lower case for the letters Windows-1252 holds in both cases: A-Z, À-Þ but
// the multiplication sign, and Š, Œ, Ž, Ÿ. Every other byte stays as it is.
[[nodiscard]] char LowerCp1252(char character);
