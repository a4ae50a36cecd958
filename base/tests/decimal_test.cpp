// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Checks the conversion between std::int32_t and decimal text in both directions. Tables of value
// and text pairs feed the parameterised tests for writing, reading and refusal, where a refused
// text must end in a ConversionFailure whose German message quotes it. Plain tests add the round
// trip at both limits, a sweep over the byte values and the exception's relation to Failure.
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

struct WrittenValue {
    std::int32_t value;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* text;
};

class IntToStrTest : public testing::TestWithParam<WrittenValue> {};

TEST_P(IntToStrTest, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().text);
}

// Smallest tests the sign: its magnitude 2147483648 is one above Largest, so negating it before
// writing would overflow.
INSTANTIATE_TEST_SUITE_P(Values, IntToStrTest,
    testing::Values(WrittenValue{0, "0"}, WrittenValue{7, "7"}, WrittenValue{1517, "1517"},
        WrittenValue{-5, "-5"}, WrittenValue{Largest, "2147483647"}, WrittenValue{Smallest, "-2147483648"}));

struct ReadText {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* text;
    std::int32_t value;
};

class StrToIntTest : public testing::TestWithParam<ReadText> {};

TEST_P(StrToIntTest, ReadsValue)
{
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Leading zeros neither switch to octal nor count against the range: 007 gives 7, and a long run
// of zeros before 2147483647 still gives Largest.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
    testing::Values(ReadText{"0", 0}, ReadText{"007", 7}, ReadText{"05", 5}, ReadText{"-5", -5},
        ReadText{"-007", -7}, ReadText{"-0", 0}, ReadText{"2147483647", Largest},
        ReadText{"-2147483648", Smallest}, ReadText{"0000000000002147483647", Largest}));

TEST(DecimalRoundTripTest, ExtremesSurviveWritingAndReading)
{
    EXPECT_EQ(StrToInt(IntToStr(Smallest)), Smallest);
    EXPECT_EQ(StrToInt(IntToStr(Largest)), Largest);
}

// The input is Windows-1252 and the message UTF-8, so the single byte FC in the last entry comes
// back as the two bytes C3 BC.
struct RefusedText {
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* cp1252Text;
    // cppcheck-suppress unusedStructMember ; read through GetParam() in the test
    const char* utf8Message;
};

class StrToIntRefusalTest : public testing::TestWithParam<RefusedText> {};

TEST_P(StrToIntRefusalTest, FailsWithConversionMessage)
{
    try {
        (void)StrToInt(GetParam().cp1252Text);
        // Reached only if StrToInt returns. EXPECT_THROW would not do here, because the message is
        // compared too.
        ADD_FAILURE() << "no failure for '" << GetParam().cp1252Text << "'";
    } catch (const ConversionFailure& failure) {
        EXPECT_STREQ(failure.what(), GetParam().utf8Message);
    }
}

// 2147483648 and -2147483649 lie one step outside the range on either side.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefusalTest,
    testing::Values(RefusedText{"", "'' ist kein gültiger Integerwert"},
        RefusedText{" ", "' ' ist kein gültiger Integerwert"},
        RefusedText{"12 4", "'12 4' ist kein gültiger Integerwert"},
        RefusedText{" 5", "' 5' ist kein gültiger Integerwert"},
        RefusedText{"5 ", "'5 ' ist kein gültiger Integerwert"},
        RefusedText{"abc", "'abc' ist kein gültiger Integerwert"},
        RefusedText{"-", "'-' ist kein gültiger Integerwert"},
        RefusedText{"+5", "'+5' ist kein gültiger Integerwert"},
        RefusedText{"--5", "'--5' ist kein gültiger Integerwert"},
        RefusedText{"99999999999", "'99999999999' ist kein gültiger Integerwert"},
        RefusedText{"2147483648", "'2147483648' ist kein gültiger Integerwert"},
        RefusedText{"-2147483649", "'-2147483649' ist kein gültiger Integerwert"},
        RefusedText{"T\xFCr", "'Tür' ist kein gültiger Integerwert"}));

// A byte at or above 0x80 is negative where char is signed (x86) and above
// '9' where it is unsigned (ARM); either way it is no digit.
TEST(StrToIntByteTest, EveryByteButADigitIsRefusedAmongDigits)
{
    // The counter is wider than a byte: an unsigned char would wrap from 255 to 0 and the loop
    // would not end.
    for (unsigned int value = 0; value <= 0xFFU; ++value) {
        const auto byte = static_cast<char>(value);
        if (byte >= '0' && byte <= '9')
            continue;
        // Value 0 puts a NUL between the digits; the text still has three characters, so reading
        // must not stop after the 1.
        const std::string text = std::string("1") + byte + "2";
        EXPECT_THROW((void)StrToInt(text), ConversionFailure) << "byte " << value;
    }
}

TEST(ConversionFailureTest, IsCaughtAsFailure)
{
    EXPECT_THROW((void)StrToInt("x"), Failure);
}

} // namespace
