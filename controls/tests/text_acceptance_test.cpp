// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_acceptance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row of a table is named in the test's output.
template <typename Row>
[[nodiscard]] std::string RowName(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

struct AcceptedCase {
    const char* name;
    std::string utf8Input;
    // What a memo and a one-line edit box take, in Windows-1252.
    std::string memo;
    std::string edit;
    // Whether the memo takes the input as it is, line breaks aside.
    bool wholeInMemo;
};

class AcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedTest, TakesWhatWindows1252HoldsComposed)
{
    const AcceptedText memo = Accepted(GetParam().utf8Input, LineBreaks::AsCrLf);
    const AcceptedText edit = Accepted(GetParam().utf8Input, LineBreaks::LeftOut);
    EXPECT_EQ(memo.text, GetParam().memo);
    EXPECT_EQ(edit.text, GetParam().edit);
    EXPECT_EQ(memo.whole, GetParam().wholeInMemo);
    const bool hasLineBreak = GetParam().memo.find('\n') != std::string::npos;
    EXPECT_EQ(edit.whole, GetParam().wholeInMemo && !hasLineBreak);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedTest,
    testing::Values(
        AcceptedCase{"Printable", "Grüße, 5 €!", "Gr\xFC\xDF" "e, 5 \x80!", "Gr\xFC\xDF" "e, 5 \x80!", true},
        AcceptedCase{"TabStays", "a\tb", "a\tb", "a\tb", true},
        AcceptedCase{"EveryFormOfLineBreak", "a\nb\rc\r\nd\u2028e\u2029f", "a\r\nb\r\nc\r\nd\r\ne\r\nf", "abcdef", true},
        AcceptedCase{"LineFeedThenCarriageReturnIsTwoBreaks", "a\n\rb", "a\r\n\r\nb", "ab", true},
        AcceptedCase{"ControlBetweenCrAndLfSplitsTheBreak", "a\r\x01\nb", "a\r\n\r\nb", "ab", false},
        AcceptedCase{"C0ControlsLeftOut", std::string("a\0b\x01\x07\x08\x0B\x0C\x1B\x1F" "c", 11), "abc", "abc", false},
        AcceptedCase{"DeleteAndC1ControlsLeftOut", "a\x7F\u0081\u008D\u0090\u009F" "b", "ab", "ab", false},
        AcceptedCase{"PrintableCharactersAt0x80To0x9FStay", "€‚Š…Ÿ", "\x80\x82\x8A\x85\x9F", "\x80\x82\x8A\x85\x9F", true},
        AcceptedCase{"NoBreakSpaceAndSoftHyphenStay", "a\u00A0\u00ADb", "a\xA0\xAD" "b", "a\xA0\xAD" "b", true},
        AcceptedCase{"CombiningMarkComposes", "u\u0308ber", "\xFC" "ber", "\xFC" "ber", false},
        AcceptedCase{"AngstromSignIsARingedA", "\u212B", "\xC5", "\xC5", false},
        AcceptedCase{"MarkWithoutComposedFormLeftOut", "q\u0307x", "qx", "qx", false},
        AcceptedCase{"MarksOrderedBeforeComposing", "a\u0308\u0323", "", "", false},
        AcceptedCase{"ComposedFormOutsideWindows1252LeftOutWhole", "a\u0328b", "b", "b", false},
        AcceptedCase{"CharactersOutsideWindows1252LeftOut", "x\u0142\U0001F600\u4E2D\u200By", "xy", "xy", false},
        AcceptedCase{"MalformedUtf8LeftOut", "a\xFF\xC3" "b", "ab", "ab", false}),
    RowName<AcceptedCase>);

struct InsertionCase {
    const char* name;
    std::string utf8Input;
    std::string utf8CharacterBefore;
    std::string text;
    bool replacesCharacterBefore;
};

class AcceptedInputTest : public testing::TestWithParam<InsertionCase> {};

TEST_P(AcceptedInputTest, MarkComposesWithTheCharacterBefore)
{
    const AcceptedInsertion insertion = AcceptedInput(GetParam().utf8Input, GetParam().utf8CharacterBefore, LineBreaks::AsCrLf);
    EXPECT_EQ(insertion.text, GetParam().text);
    EXPECT_EQ(insertion.replacesCharacterBefore, GetParam().replacesCharacterBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedInputTest,
    testing::Values(InsertionCase{"MarkAfterItsLetter", "\u0308", "u", "\xFC", true},
                    InsertionCase{"MarkAndMoreText", "\u0301t\u00E9", "e", "\xE9t\xE9", true},
                    InsertionCase{"MarkAfterALetterWithoutComposedForm", "\u0308", "x", "", false},
                    InsertionCase{"ComposedFormOutsideWindows1252KeepsTheLetter", "\u0328", "a", "", false},
                    InsertionCase{"TwoMarksOutsideWindows1252", "\u0308\u0301", "u", "", false},
                    InsertionCase{"MarkAtTheStart", "\u0308", "", "", false},
                    InsertionCase{"MarkAfterALineBreak", "\u0308a", "\n", "a", false},
                    InsertionCase{"TextWithoutMark", "ab\n", "u", "ab\r\n", false}),
    RowName<InsertionCase>);

} // namespace
