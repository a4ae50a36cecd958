// SPDX-License-Identifier: GPL-3.0-or-later
#include "heaviest_load.h"

#include "alphabet/decimal_alphabet.h"

#include <cstdint>

std::string TextOfLength(std::size_t length)
{
    std::string symbols;
    for (std::int32_t code = 10; DecodeCode(code); ++code)
        symbols += *DecodeCode(code);
    symbols += '#';
    std::string text;
    while (text.size() < length)
        text += symbols;
    text.resize(length);
    return text;
}
