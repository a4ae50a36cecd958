// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/cp1252_case.h"

char LowerCp1252(char character)
{
    constexpr unsigned char Multiplication = 0xD7;
    constexpr unsigned char CapitalYDiaeresis = 0x9F;
    constexpr unsigned char SmallYDiaeresis = 0xFF;
    // Š, Œ and Ž lie 0x10 below their small letters.
    constexpr unsigned char CapitalS = 0x8A;
    constexpr unsigned char CapitalOe = 0x8C;
    constexpr unsigned char CapitalZ = 0x8E;
    const auto byte = static_cast<unsigned char>(character);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != Multiplication)) {
        return static_cast<char>(byte + 0x20);
    }
    if (byte == CapitalS || byte == CapitalOe || byte == CapitalZ) {
        return static_cast<char>(byte + 0x10);
    }
    return byte == CapitalYDiaeresis ? static_cast<char>(SmallYDiaeresis) : character;
}
