// SPDX-License-Identifier: GPL-3.0-or-later
#include "alphabet/decimal_alphabet.h"
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// The alphabet as listed: letters and digits by their rule, the rest one by one.
std::map<unsigned char, std::int32_t> ExpectedCodes()
{
    // Keys are unsigned char so that the umlaut bytes stay positive, such as 0xC4 as 196, where a
    // signed char would make them negative.
    std::map<unsigned char, std::int32_t> codes;
    for (int place = 0; place < 26; ++place) {
        // Relies on the letters lying side by side in the character set: 'a' gets 10 and 'z' 35.
        codes[static_cast<unsigned char>('a' + place)] = 10 + place;
        // Capitals follow directly after the small letters, from 'A' at 36 to 'Z' at 61.
        codes[static_cast<unsigned char>('A' + place)] = 36 + place;
    }
    // '0' gets 62 and '9' gets 71, so the listed symbols below start at 72.
    for (int digit = 0; digit < 10; ++digit)
        codes[static_cast<unsigned char>('0' + digit)] = 62 + digit;
    // Written as byte values, so the table does not depend on the encoding of this source. With 26
    // + 26 + 10 letters and digits, these 23 complete the 85 symbols.
    const std::array<std::pair<unsigned char, std::int32_t>, 23> others = {{
        {0x20, 72}, {0x2E, 73}, {0x2C, 74}, {0x3A, 75}, {0x3B, 76}, {0x3F, 77}, {0x26, 78}, {0x22, 79},
        {0x2D, 80}, {0x2F, 81}, {0x24, 82}, {0x25, 83}, {0x3D, 84}, {0x28, 85}, {0x29, 86}, {0x21, 87},
        {0x2B, 88}, {0xC4, 89}, {0xD6, 90}, {0xDC, 91}, {0xE4, 92}, {0xF6, 93}, {0xFC, 94},
    }};
    // insert keeps an entry that is already there, so a byte listed twice would keep its first
    // code.
    codes.insert(others.begin(), others.end());
    return codes;
}

// The expected table is built without the alphabet string, so a symbol swapped or missing there
// shows up here.
TEST(DecimalAlphabetTest, EverySymbolMapsBothWays)
{
    for (const auto& [byte, code] : ExpectedCodes()) {
        const auto symbol = static_cast<char>(byte);
        // The result is an optional compared with a plain number: nullopt equals no code, so an
        // unknown symbol fails too.
        EXPECT_EQ(EncodeSymbol(symbol), code) << "byte " << int{byte};
        EXPECT_EQ(DecodeCode(code), symbol) << "code " << code;
    }
}

TEST(DecimalAlphabetTest, EveryOtherByteIsOutsideAndEncodesAs99)
{
    const auto codes = ExpectedCodes();
    // The counter is wider than a byte, since an unsigned char would wrap from 255 to 0 and the
    // loop would not end.
    for (unsigned int value = 0; value <= 0xFFU; ++value) {
        // Leaves 256 - 85 = 171 bytes to check.
        if (codes.contains(static_cast<unsigned char>(value)))
            continue;
        const auto symbol = static_cast<char>(value);
        EXPECT_EQ(EncodeSymbol(symbol), std::nullopt) << "byte " << value;
        // TextToChain calls its callback without testing it, so a lambda that does nothing is
        // passed; an empty std::function would throw.
        EXPECT_EQ(TextToChain(std::string(1, symbol), [](const std::string&) {}), "99") << "byte " << value;
    }
}

class NoCodeTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(NoCodeTest, HasNoSymbol)
{
    EXPECT_EQ(DecodeCode(GetParam()), std::nullopt);
}

// 9 and 95 are the direct neighbours of the valid range, and 99 is what TextToChain writes for
// outside characters. INT32_MIN checks that the range is tested before FirstCode is subtracted,
// which would overflow.
INSTANTIATE_TEST_SUITE_P(Values, NoCodeTest, testing::Values(-1, 0, 5, 9, 95, 99, 100, 1234, INT32_MIN));

struct EncodedText {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* name;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    std::string text;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    std::vector<std::string> reports;
};

class TextToChainTest : public testing::TestWithParam<EncodedText> {};

TEST_P(TextToChainTest, ReportsChainAfterEveryCharacter)
{
    std::vector<std::string> reports;
    // The callback receives a reference to the chain that is still growing; push_back copies it,
    // so each intermediate state is kept.
    const std::string chain = TextToChain(GetParam().text, [&](const std::string& soFar) { reports.push_back(soFar); });
    EXPECT_EQ(reports, GetParam().reports);
    // An empty text brings no report, and back() on an empty vector is undefined, so the empty
    // chain is expected directly.
    EXPECT_EQ(chain, reports.empty() ? "" : reports.back());
}

// "T\xFCr 7" traced: T is 36 + 19 = 55, the umlaut 94, r is 10 + 17 = 27, the space 72 and 7 is 62
// + 7 = 69. In the last row '#' gives 99 as well, since the mark for undecodable pieces is itself
// outside the alphabet.
INSTANTIATE_TEST_SUITE_P(Texts, TextToChainTest,
    testing::Values(
        EncodedText{"HalloWelt", "Hallo Welt!",
            {"43", "4310", "431021", "43102121", "4310212124", "431021212472", "43102121247258",
                "4310212124725814", "431021212472581421", "43102121247258142129", "4310212124725814212987"}},
        EncodedText{"UmlautSpaceDigit", "T\xFCr 7", {"55", "5594", "559427", "55942772", "5594277269"}},
        EncodedText{"Empty", "", {}},
        EncodedText{"OutsideAlphabet", "a#\r\n\xDF", {"10", "1099", "109999", "10999999", "1099999999"}}),
    [](const testing::TestParamInfo<EncodedText>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ChainToBlocksTest, CutsHalloWeltIntoItsCodes)
{
    // Two entries more than the 11 pieces: they must still hold -1 afterwards, which shows that
    // writing stops at count.
    std::array<std::int32_t, 13> blocks{};
    blocks.fill(-1);
    ChainToBlocks("4310212124725814212987", 11, blocks);
    const std::array<std::int32_t, 13> expected = {43, 10, 21, 21, 24, 72, 58, 14, 21, 29, 87, -1, -1};
    EXPECT_EQ(blocks, expected);
}

TEST(ChainToBlocksTest, LeavesEntriesFromCountOnAndIgnoresOddDigit)
{
    std::array<std::int32_t, 4> blocks{};
    blocks.fill(-1);
    // The pieces are "05" and "12"; the single "3" would be piece 2 and is not reached with a
    // count of 2.
    ChainToBlocks("05123", 2, blocks);
    EXPECT_EQ(blocks, (std::array<std::int32_t, 4>{5, 12, -1, -1}));

    // With a count of 0 no piece is converted, so the empty chain does not throw and the entries
    // of the call before remain.
    ChainToBlocks("", 0, blocks);
    EXPECT_EQ(blocks, (std::array<std::int32_t, 4>{5, 12, -1, -1}));
}

TEST(ChainToBlocksTest, LongestTextFillsAllBlocks)
{
    constexpr std::int32_t MaxBlocks = 400;
    const std::string text(static_cast<std::size_t>(MaxBlocks), 'z');
    const std::string chain = TextToChain(text, [](const std::string&) {});
    // Stops the test here if the length is wrong, because a chain too short would make
    // ChainToBlocks throw on an empty piece.
    ASSERT_EQ(chain.size(), 2U * MaxBlocks);
    std::vector<std::int32_t> blocks(MaxBlocks, -1);
    ChainToBlocks(chain, MaxBlocks, blocks);
    EXPECT_EQ(blocks, std::vector<std::int32_t>(MaxBlocks, 35));
}

struct WrittenChain {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    std::vector<std::int32_t> values;
    // May be smaller than the number of values, which are then left out from there on, but not
    // larger, as BlocksToChain indexes up to it.
    std::int32_t count;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    std::string chain;
};

class BlocksToChainTest : public testing::TestWithParam<WrittenChain> {};

TEST_P(BlocksToChainTest, JoinsDecimalTexts)
{
    EXPECT_EQ(BlocksToChain(GetParam().values, GetParam().count), GetParam().chain);
}

// Values are joined without padding, so the block borders are lost: 7, 1234 and 56 give "7123456",
// which read in pairs starts with 71, 23 and 45.
INSTANTIATE_TEST_SUITE_P(Values, BlocksToChainTest,
    testing::Values(WrittenChain{{43, 10, 21, 21, 24, 72, 58, 14, 21, 29, 87}, 11, "4310212124725814212987"},
        WrittenChain{{7, 1234, 56}, 3, "7123456"}, WrittenChain{{5, 8, 12}, 3, "5812"},
        WrittenChain{{100, 5}, 2, "1005"}, WrittenChain{{0, 1516}, 2, "01516"},
        WrittenChain{{43, 10, 21}, 2, "4310"}, WrittenChain{{43}, 0, ""}));

struct DecodedChain {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* name;
    std::string chain;
    // One more than the chain has pieces is what provokes the conversion failure.
    std::int32_t count;
    std::string reports;
    // The expected exception text, or nullopt when the whole chain must be read without a throw.
    std::optional<std::string> failure;
};

class ChainToTextTest : public testing::TestWithParam<DecodedChain> {};

TEST_P(ChainToTextTest, ReportsSymbolPerPieceAndStopsAtEmptyPiece)
{
    const DecodedChain& row = GetParam();
    // Declared outside the try block, so that the symbols reported before a throw can still be
    // compared.
    std::string reports;
    std::optional<std::string> failure;
    try {
        ChainToText(row.chain, row.count, [&](char symbol) { reports += symbol; });
    } catch (const ConversionFailure& conversionFailure) {
        failure = conversionFailure.what();
    }
    EXPECT_EQ(reports, row.reports);
    EXPECT_EQ(failure, row.failure);
}

// In "5812" the pieces 58 and 12 give W and c before the empty third one throws. A single digit at
// the end does read: "12345" ends in 5, which is no code and gives '#'.
INSTANTIATE_TEST_SUITE_P(Chains, ChainToTextTest,
    testing::Values(DecodedChain{"HalloWelt", "4310212124725814212987", 11, "Hallo Welt!", std::nullopt},
        DecodedChain{"UmlautText", "5594277269", 5, "T\xFCr 7", std::nullopt},
        // Pieces 71, 23 and 45; the final 6 is never read.
        DecodedChain{"LongerThanCount", "7123456", 3, "9nJ", std::nullopt},
        DecodedChain{"EmptyPiece", "5812", 3, "Wc", "'' ist kein gültiger Integerwert"},
        // 05 reads as 5, no code.
        DecodedChain{"LeadingZeroPiece", "1005", 2, "a#", std::nullopt},
        DecodedChain{"SingleDigitAtOddEnd", "12345", 3, "cy#", std::nullopt},
        DecodedChain{"NoCodePieces", "00099599", 4, "####", std::nullopt},
        DecodedChain{"OutsideCharacterComesBackAsMark", "109911", 3, "a#b", std::nullopt},
        DecodedChain{"CountZero", "4310", 0, "", std::nullopt}),
    [](const testing::TestParamInfo<DecodedChain>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
