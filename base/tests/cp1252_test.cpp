// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace {

// Tests the Windows-1252 conversions, first for single characters and then for whole texts. Single
// bytes are mapped in both directions, and characters without a byte must give nullopt. The text
// rows are shared by two tests, so each input shows side by side what the strict Utf8ToCp1252
// returns and what the lenient HeldCp1252 keeps.
TEST(Cp1252Test, EveryByteSurvivesUnicodeRoundTrip)
{
    // The counter is wider than a byte, because an unsigned char is at most 0xFF and the loop
    // would not end.
    for (unsigned int value = 0; value <= 0xFFU; ++value) {
        const auto byte = static_cast<unsigned char>(value);
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(byte)), byte) << "byte " << value;
    }
}

struct Mapping {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    unsigned char byte;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    char32_t unicode;
};

class Cp1252MappingTest : public testing::TestWithParam<Mapping> {};

TEST_P(Cp1252MappingTest, MapsBothWays)
{
    EXPECT_EQ(Cp1252ToUnicode(GetParam().byte), GetParam().unicode);
    EXPECT_EQ(UnicodeToCp1252(GetParam().unicode), GetParam().byte);
}

// 0x7F and 0xA0 are the neighbours of the remapped range 0x80 to 0x9F, and 0x80 and 0x9F its ends.
// The five unassigned bytes map to controls of the same number.
INSTANTIATE_TEST_SUITE_P(Bytes, Cp1252MappingTest,
    testing::Values(Mapping{0x00, U'\u0000'}, Mapping{0x41, U'A'}, Mapping{0x7F, U'\u007F'},
        Mapping{0x80, U'\u20AC'}, Mapping{0x8A, U'\u0160'}, Mapping{0x9F, U'\u0178'},
        Mapping{0x81, U'\u0081'}, Mapping{0x8D, U'\u008D'}, Mapping{0x8F, U'\u008F'},
        Mapping{0x90, U'\u0090'}, Mapping{0x9D, U'\u009D'}, Mapping{0xA0, U'\u00A0'},
        Mapping{0xDF, U'\u00DF'}, Mapping{0xFC, U'\u00FC'}, Mapping{0xFF, U'\u00FF'}));

class UnholdableCharacterTest : public testing::TestWithParam<char32_t> {};

TEST_P(UnholdableCharacterTest, HasNoByte)
{
    EXPECT_EQ(UnicodeToCp1252(GetParam()), std::nullopt);
}

// The C1 controls whose byte carries a printable character instead, and
// characters beyond the code page.
INSTANTIATE_TEST_SUITE_P(Characters, UnholdableCharacterTest,
    testing::Values(U'\u0080', U'\u008A', U'\u009F', U'\u0100', U'\u20AD', U'\u6F22', U'\U0001F600'));

TEST(Cp1252TextTest, ConvertsToUtf8)
{
    EXPECT_EQ(Cp1252ToUtf8("T\xFCr \x80 \x9F"), "Tür € Ÿ");
    EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(Cp1252TextTest, AllBytesSurviveUtf8RoundTrip)
{
    std::string allBytes;
    // Appending byte by byte also takes in the 0, at which a string built from a plain literal
    // would end.
    for (unsigned int value = 0; value <= 0xFFU; ++value)
        allBytes += static_cast<char>(value);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(allBytes)), allBytes);
}

// A text in UTF-8 with the outcome of both conversions; cp1252 is nullopt where the strict one
// must refuse.
struct Utf8Case {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* name;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    std::string_view utf8;
    std::optional<std::string> cp1252;
    // What HeldCp1252 keeps of it.
    std::string held;
};

class Utf8ToCp1252Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToCp1252Test, ConvertsOrRefuses)
{
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

TEST_P(Utf8ToCp1252Test, KeepsWhatTheCodePageHolds)
{
    EXPECT_EQ(HeldCp1252(GetParam().utf8), GetParam().held);
}

// The literals are split before "b" and "c" because these are hex digits and would otherwise
// extend the escape. In "TruncatedBeforeACharacter" the two unfinished sequences are dropped, but
// the letters right behind them must survive, which gives "bc". "LoneLatin1Byte" loses only its
// 0xFC and keeps "Tr".
INSTANTIATE_TEST_SUITE_P(Texts, Utf8ToCp1252Test,
    testing::Values(Utf8Case{"Umlaut", "Tür €", "T\xFCr \x80", "T\xFCr \x80"},
        Utf8Case{"LineBreak", "a\r\nb", "a\r\nb", "a\r\nb"},
        Utf8Case{"Empty", "", "", ""},
        Utf8Case{"OutsideCodePage", "Tür 漢!", std::nullopt, "T\xFCr !"},
        Utf8Case{"Emoji", "a\xF0\x9F\x98\x80" "b", std::nullopt, "ab"},
        Utf8Case{"LoneLatin1Byte", "T\xFCr", std::nullopt, "Tr"},
        Utf8Case{"Overlong", "\xC0\xAF", std::nullopt, ""},
        Utf8Case{"Truncated", "a\xE2\x82", std::nullopt, "a"},
        Utf8Case{"TruncatedBeforeACharacter", "\xE2\x82" "b\xC3" "c", std::nullopt, "bc"},
        Utf8Case{"Surrogate", "\xED\xA0\x80", std::nullopt, ""},
        Utf8Case{"StrayContinuation", "\x80", std::nullopt, ""}),
    [](const testing::TestParamInfo<Utf8Case>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
