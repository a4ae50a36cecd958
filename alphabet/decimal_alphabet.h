// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

// The decimal alphabet: 85 Windows-1252 symbols with the two-digit codes 10
// to 94. A chain is a text of decimal digits, read in two-digit pieces from
// its first character on.

// The code of a symbol, or nullopt when it is not in the alphabet.
[[nodiscard]] std::optional<std::int32_t> EncodeSymbol(char ch);

// The symbol of a code, or nullopt for any value outside 10 to 94.
[[nodiscard]] std::optional<char> DecodeCode(std::int32_t value);

// Writes each character's code; a character outside the alphabet becomes
// "99". Reports the chain built so far after every character.
std::string TextToChain(const std::string& text, const std::function<void(const std::string& chainSoFar)>& onSymbol);

// Reads pieces 0 to count - 1 into blocks[0] to blocks[count - 1]; blocks
// must hold at least count entries. Throws ConversionFailure on a piece that
// does not read.
void ChainToBlocks(const std::string& chain, std::int32_t count, std::span<std::int32_t> blocks);

// The decimal texts of values[0] to values[count - 1], without separators.
[[nodiscard]] std::string BlocksToChain(std::span<const std::int32_t> values, std::int32_t count);

// Reports the symbol of each of pieces 0 to count - 1, '#' for a piece that
// is no code. Throws ConversionFailure at the first piece that does not read
// (an empty piece behind the end of the chain); earlier reports stand.
void ChainToText(const std::string& chain, std::int32_t count, const std::function<void(char symbol)>& onSymbol);
