// SPDX-License-Identifier: GPL-3.0-or-later
#include "alphabet/decimal_alphabet.h"

#include "base/decimal.h"

#include <cstddef>
#include <string_view>

namespace {

// The symbols in the order of their codes, from code 10 on; the last six
// are the umlauts Ä, Ö, Ü, ä, ö, ü.
constexpr std::string_view DecimalAlphabet =
    "abcdefghijklmnopqrstuvwxyz"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "0123456789"
    " .,:;?&\"-/$%=()!+"
    "\xC4\xD6\xDC\xE4\xF6\xFC";
constexpr std::int32_t FirstCode = 10;
constexpr std::int32_t LastCode = FirstCode + static_cast<std::int32_t>(DecimalAlphabet.size()) - 1;
static_assert(DecimalAlphabet.size() == 85 && LastCode == 94);

// Two digits, so later pieces stay in place, and no code, so the receiver
// shows the same mark for it.
constexpr std::string_view OutsideAlphabetEntry = "99";
constexpr char NoCodeSymbol = '#';
constexpr std::size_t PieceLength = 2;

// Piece j: two characters from position 2j on, fewer at the chain's end.
std::string Piece(const std::string& chain, std::int32_t index)
{
    const std::size_t start = static_cast<std::size_t>(index) * PieceLength;
    if (start >= chain.size())
        return {};
    return chain.substr(start, PieceLength);
}

} // namespace

std::optional<std::int32_t> EncodeSymbol(char ch)
{
    const std::size_t place = DecimalAlphabet.find(ch);
    if (place == std::string_view::npos)
        return std::nullopt;
    return FirstCode + static_cast<std::int32_t>(place);
}

std::optional<char> DecodeCode(std::int32_t value)
{
    if (value < FirstCode || value > LastCode)
        return std::nullopt;
    return DecimalAlphabet[static_cast<std::size_t>(value - FirstCode)];
}

std::string TextToChain(const std::string& text, const std::function<void(const std::string& chainSoFar)>& onSymbol)
{
    std::string chain;
    for (const char ch : text) {
        const std::optional<std::int32_t> code = EncodeSymbol(ch);
        if (code)
            chain += IntToStr(*code);
        else
            chain += OutsideAlphabetEntry;
        onSymbol(chain);
    }
    return chain;
}

void ChainToBlocks(const std::string& chain, std::int32_t count, std::span<std::int32_t> blocks)
{
    for (std::int32_t i = 0; i < count; ++i)
        blocks[static_cast<std::size_t>(i)] = StrToInt(Piece(chain, i));
}

std::string BlocksToChain(std::span<const std::int32_t> values, std::int32_t count)
{
    std::string chain;
    for (std::int32_t i = 0; i < count; ++i)
        chain += IntToStr(values[static_cast<std::size_t>(i)]);
    return chain;
}

void ChainToText(const std::string& chain, std::int32_t count, const std::function<void(char symbol)>& onSymbol)
{
    for (std::int32_t j = 0; j < count; ++j)
        onSymbol(DecodeCode(StrToInt(Piece(chain, j))).value_or(NoCodeSymbol));
}
