// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/caption_marks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace {

// Each row of a table is named in the test's output.
template <typename Row>
[[nodiscard]] std::string RowName(const testing::TestParamInfo<Row>& row)
{
    // GoogleTest builds the test's name from this, so a row's name must be unique in its table and
    // consist of ASCII letters, digits and underscores.
    return row.param.name;
}

// underlined is an index into text, the caption after its marks are gone, and not into caption;
// nullopt means that no character is underlined.
struct ShownCase {
    const char* name;
    std::string caption;
    std::string text;
    std::optional<std::size_t> underlined;
};

class ShowCaptionTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShowCaptionTest, TextWithoutMarksAndTheUnderlinedCharacter)
{
    const ShownCaption shown = ShowCaption(GetParam().caption);
    EXPECT_EQ(shown.text, GetParam().text);
    EXPECT_EQ(shown.underlined, GetParam().underlined);
}

// The caption is read from left to right, and a double is used up before a single mark counts. In
// "a&&b&c" the double leaves one "&", the next mark points at "c", and the text "a&bc" has that
// "c" at index 3. A mark with nothing after it disappears without underlining anything, as in
// "a&&&".
INSTANTIATE_TEST_SUITE_P(
    Captions, ShowCaptionTest,
    testing::Values(ShownCase{"Empty", "", "", std::nullopt},
                    ShownCase{"WithoutMarks", "Klartext zu Dezimalkette", "Klartext zu Dezimalkette", std::nullopt},
                    ShownCase{"MarkAtTheStart", "&Neu", "Neu", 0},
                    ShownCase{"MarkInside", "Ne&u", "Neu", 2},
                    ShownCase{"DoubleShowsOne", "Ver && Entschl\xFCsselung", "Ver & Entschl\xFCsselung", std::nullopt},
                    ShownCase{"DoubleBeforeAMark", "&&&Extra", "&Extra", 1},
                    ShownCase{"MarkAfterADouble", "a&&b&c", "a&bc", 3},
                    ShownCase{"TripleAtTheEnd", "a&&&", "a&", std::nullopt},
                    ShownCase{"LoneMarkAtTheEnd", "A&", "A", std::nullopt},
                    ShownCase{"OnlyAMark", "&", "", std::nullopt},
                    ShownCase{"LastOfSeveralMarksCounts", "&Ab&c", "Abc", 2},
                    ShownCase{"MarkedSpace", "a& b", "a b", 1},
                    ShownCase{"MarkedUmlaut", "&\xC4nderung", "\xC4nderung", 0}),
    RowName<ShownCase>);

// typed is a single Windows-1252 byte like those of the caption, not UTF-8.
struct KeyCase {
    const char* name;
    std::string caption;
    char typed;
    bool presses;
};

class AcceleratorKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorKeyTest, MarkedCharacterInEitherCase)
{
    EXPECT_EQ(IsAcceleratorKey(GetParam().caption, GetParam().typed), GetParam().presses);
}

// No single distance joins the two cases in this code page: 0xC4 and 0xE4 lie 0x20 apart, 0x8A and
// 0x9A 0x10, 0x9F and 0xFF 0x60. The last three rows have such distances too, 0xD7 to 0xF7, 0xDF
// to 0xFF and '1' to '!', but are no case pairs and must not press. The literal "\x8A" "ach" is
// split because "a" and "c" would otherwise be read as further hex digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorKeyTest,
    testing::Values(KeyCase{"SameCase", "&Neu", 'N', true}, KeyCase{"OtherCase", "&Neu", 'n', true},
                    KeyCase{"SmallMarkedCapitalTyped", "&extra", 'E', true},
                    KeyCase{"UnmarkedLetter", "&Neu", 'e', false},
                    KeyCase{"NoMark", "Neu", 'N', false},
                    KeyCase{"DoubleIsNoMark", "&&Neu", 'N', false},
                    KeyCase{"DoubleIsNoMarkNorAmpersandKey", "a&&b", '&', false},
                    KeyCase{"EarlierOfTwoMarks", "&Ab&c", 'a', false},
                    KeyCase{"LaterOfTwoMarks", "&Ab&c", 'C', true},
                    KeyCase{"Digit", "Seite &2", '2', true},
                    KeyCase{"UmlautInEitherCase", "&\xC4nderung", '\xE4', true},
                    KeyCase{"CapitalSCaron", "&\x8A" "ach", '\x9A', true},
                    KeyCase{"CapitalOeLigature", "&\x8C", '\x9C', true},
                    KeyCase{"CapitalZCaron", "&\x8E", '\x9E', true},
                    KeyCase{"CapitalYDiaeresis", "&\x9F", '\xFF', true},
                    KeyCase{"MultiplicationIsNoLetter", "&\xD7", '\xF7', false},
                    KeyCase{"SharpSIsNoCapitalOfYDiaeresis", "&\xDF", '\xFF', false},
                    KeyCase{"DigitIsNoLetter", "&1", '!', false}),
    RowName<KeyCase>);

} // namespace
