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
};

class AcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedTest, TakesWhatWindows1252HoldsComposed)
{
    EXPECT_EQ(Accepted(GetParam().utf8Input, LineBreaks::AsCrLf), GetParam().memo);
    EXPECT_EQ(Accepted(GetParam().utf8Input, LineBreaks::LeftOut), GetParam().edit);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AcceptedTest,
    testing::Values(
        AcceptedCase{"Printable", "Grüße, 5 €!", "Gr\xFC\xDF" "e, 5 \x80!", "Gr\xFC\xDF" "e, 5 \x80!"},
        AcceptedCase{"TabStays", "a\tb", "a\tb", "a\tb"},
        AcceptedCase{"EveryFormOfLineBreak", "a\nb\rc\r\nd\u2028e\u2029f", "a\r\nb\r\nc\r\nd\r\ne\r\nf", "abcdef"},
        AcceptedCase{"LineFeedThenCarriageReturnIsTwoBreaks", "a\n\rb", "a\r\n\r\nb", "ab"},
        AcceptedCase{"ControlBetweenCrAndLfSplitsTheBreak", "a\r\x01\nb", "a\r\n\r\nb", "ab"},
        AcceptedCase{"C0ControlsLeftOut", std::string("a\0b\x01\x07\x08\x0B\x0C\x1B\x1F" "c", 11), "abc", "abc"},
        AcceptedCase{"DeleteAndC1ControlsLeftOut", "a\x7F\u0081\u008D\u0090\u009F" "b", "ab", "ab"},
        AcceptedCase{"PrintableCharactersAt0x80To0x9FStay", "€‚Š…Ÿ", "\x80\x82\x8A\x85\x9F", "\x80\x82\x8A\x85\x9F"},
        AcceptedCase{"NoBreakSpaceAndSoftHyphenStay", "a\u00A0\u00ADb", "a\xA0\xAD" "b", "a\xA0\xAD" "b"},
        AcceptedCase{"CombiningMarkComposes", "u\u0308ber", "\xFC" "ber", "\xFC" "ber"},
        AcceptedCase{"AngstromSignIsARingedA", "\u212B", "\xC5", "\xC5"},
        AcceptedCase{"MarkWithoutComposedFormLeftOut", "q\u0307x", "qx", "qx"},
        AcceptedCase{"MarksOrderedBeforeComposing", "a\u0308\u0323", "", ""},
        AcceptedCase{"ComposedFormOutsideWindows1252LeftOutWhole", "a\u0328b", "b", "b"},
        AcceptedCase{"CharactersOutsideWindows1252LeftOut", "x\u0142\U0001F600\u4E2D\u200By", "xy", "xy"},
        AcceptedCase{"MalformedUtf8LeftOut", "a\xFF\xC3" "b", "ab", "ab"}),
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
