// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/canonical_composition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs CanonicallyComposed on short texts and compares the outcome with the expected code points.
// Each row isolates one rule: joining, ordering of marks, blocking, single-part decompositions,
// exclusions, or code points beyond 16 bits. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct CompositionCase {
    const char* name;
    std::u32string text;
    std::u32string composed;
};

class CanonicalCompositionTest : public testing::TestWithParam<CompositionCase> {};

TEST_P(CanonicalCompositionTest, AsNormalizationFormC)
{
    EXPECT_EQ(CanonicallyComposed(GetParam().text), GetParam().composed);
}

// In the last row U+1D167 has class 1 and moves before U+0301 with class 230. It does not join the
// "a" and is kept, yet U+0301 still does, because 1 is below 230. U+1D160 shows two levels of
// splitting: first into U+1D15F and U+1D16E, then U+1D15F into U+1D158 and U+1D165.
INSTANTIATE_TEST_SUITE_P(
    Texts, CanonicalCompositionTest,
    testing::Values(CompositionCase{"Empty", U"", U""},
                    CompositionCase{"ComposedStays", U"T\u00FCr", U"T\u00FCr"},
                    CompositionCase{"LetterAndMark", U"u\u0308ber", U"\u00FCber"},
                    CompositionCase{"TwoMarksOnOneLetter", U"u\u0308\u0301", U"\u01D8"},
                    CompositionCase{"MarkOnAComposedLetter", U"\u00FC\u0301", U"\u01D8"},
                    CompositionCase{"MarksInCanonicalOrder", U"a\u0308\u0323", U"\u1EA1\u0308"},
                    CompositionCase{"SameClassBlocks", U"a\u0301\u0308", U"\u00E1\u0308"},
                    CompositionCase{"StarterBlocks", U"a\u0062\u0308", U"ab\u0308"},
                    CompositionCase{"SingletonDecomposition", U"\u212B\u212A", U"\u00C5K"},
                    CompositionCase{"ExclusionStaysDecomposed", U"\u0958", U"\u0915\u093C"},
                    CompositionCase{"MarkWithoutLetter", U"\u0308a", U"\u0308a"},
                    CompositionCase{"MarkDecomposingIntoTwo", U"u\u0344", U"\u01D8"},
                    CompositionCase{"NoDecompositionBetweenComposites", U"\u00C6", U"\u00C6"},
                    CompositionCase{"PairBeyondSixteenBits", U"\U00011099\U000110BA", U"\U0001109A"},
                    CompositionCase{"SingletonIntoSixteenBits", U"\U0002F800", U"\u4E3D"},
                    CompositionCase{"LastDecomposition", U"\U0002FA1D", U"\U0002A600"},
                    CompositionCase{"ExclusionBeyondSixteenBits", U"\U0001D160", U"\U0001D158\U0001D165\U0001D16E"},
                    CompositionCase{"MarkBeyondSixteenBitsOrdered", U"a\u0301\U0001D167", U"\u00E1\U0001D167"}),
    [](const testing::TestParamInfo<CompositionCase>& row) { return std::string(row.param.name); });

} // namespace
