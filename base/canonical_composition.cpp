// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/canonical_composition.h"

#include "base/composition_tables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

namespace {

[[nodiscard]] unsigned CombiningClass(char32_t codePoint)
{
    const std::span<const CombiningClassRange> ranges = CombiningClassRanges();
    const auto range = std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                                        [](char32_t code, const CombiningClassRange& each) { return code < each.first; });
    if (range == ranges.begin() || std::prev(range)->last < codePoint) {
        return 0;
    }
    return std::prev(range)->combiningClass;
}

void AppendDecomposed(std::u32string& out, char32_t codePoint)
{
    const std::span<const CanonicalDecomposition> table = CanonicalDecompositions();
    const auto found = std::lower_bound(table.begin(), table.end(), codePoint,
                                        [](const CanonicalDecomposition& each, char32_t code) { return each.composite < code; });
    if (found == table.end() || found->composite != codePoint) {
        out += codePoint;
        return;
    }
    AppendDecomposed(out, found->first);
    if (found->second != 0) {
        AppendDecomposed(out, found->second);
    }
}

// Each run of combining marks in the order of their classes; marks of the
// same class keep their order.
void OrderMarks(std::u32string& text)
{
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && CombiningClass(text[end]) != 0) {
            ++end;
        }
        std::stable_sort(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        start = end + 1;
    }
}

[[nodiscard]] bool ByPair(const CanonicalDecomposition& a, const CanonicalDecomposition& b)
{
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
}

// The composite that canonical composition makes of the pair, if any.
[[nodiscard]] std::optional<char32_t> PrimaryComposite(char32_t first, char32_t second)
{
    static const std::vector<CanonicalDecomposition> byPair = [] {
        std::vector<CanonicalDecomposition> composedAgain;
        const std::span<const CanonicalDecomposition> all = CanonicalDecompositions();
        std::copy_if(all.begin(), all.end(), std::back_inserter(composedAgain),
                     [](const CanonicalDecomposition& each) { return each.composedAgain; });
        std::sort(composedAgain.begin(), composedAgain.end(), ByPair);
        return composedAgain;
    }();
    const auto found = std::lower_bound(byPair.begin(), byPair.end(), CanonicalDecomposition{0, first, second, true}, ByPair);
    if (found == byPair.end() || found->first != first || found->second != second) {
        return std::nullopt;
    }
    return found->composite;
}

} // namespace

std::u32string CanonicallyComposed(std::u32string_view text)
{
    std::u32string decomposed;
    decomposed.reserve(text.size());
    for (const char32_t codePoint : text) {
        AppendDecomposed(decomposed, codePoint);
    }
    OrderMarks(decomposed);

    // A character joins the last starter when nothing between them blocks
    // it: the last character kept since has a lower class, or there is none.
    std::u32string composed;
    composed.reserve(decomposed.size());
    std::optional<std::size_t> starter;
    unsigned lastClass = 0;
    for (const char32_t codePoint : decomposed) {
        const unsigned combiningClass = CombiningClass(codePoint);
        const bool adjacent = starter && *starter + 1 == composed.size();
        if (starter && (adjacent || (lastClass != 0 && lastClass < combiningClass))) {
            if (const std::optional<char32_t> composite = PrimaryComposite(composed[*starter], codePoint)) {
                composed[*starter] = *composite;
                continue;
            }
        }
        if (combiningClass == 0) {
            starter = composed.size();
        }
        lastClass = combiningClass;
        composed += codePoint;
    }
    return composed;
}
