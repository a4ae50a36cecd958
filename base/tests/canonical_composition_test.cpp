// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/canonical_composition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
                    CompositionCase{"MarkDecomposingIntoTwo", U"u\u0344", U"\u01D8"}),
    [](const testing::TestParamInfo<CompositionCase>& row) { return std::string(row.param.name); });

} // namespace
