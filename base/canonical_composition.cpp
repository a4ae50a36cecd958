// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/canonical_composition.h"

#include "base/composition_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

namespace {

// Brings text into composed normal form in three passes: every code point is split recursively
// into its parts, runs of combining marks are sorted by class, and then marks are joined to the
// starter before them. A starter is a character of class 0. The lookups are binary searches in the
// packed tables, so they depend on the sort orders that the table header promises. Composition
// uses the decomposition table backwards, from a pair of parts to its index and from there to the
// composite.
[[nodiscard]] unsigned CombiningClass(char32_t codePoint)
{
    const std::span<const std::uint32_t> steps = CombiningClassSteps();
    // Finds the first step that begins after the code point; the step before it is the one that
    // applies.
    const auto after = std::upper_bound(steps.begin(), steps.end(), codePoint,
                                        [](char32_t code, std::uint32_t step) { return code < step >> CombiningClassBits; });
    return after == steps.begin() ? 0 : *std::prev(after) & ((1U << CombiningClassBits) - 1);
}

[[nodiscard]] char32_t FirstPart(std::uint32_t parts)
{
    // A code point needs at most 21 bits, so with the 7 bits of the index it fits into 32.
    return static_cast<char32_t>(parts >> SecondPartBits);
}

[[nodiscard]] char32_t SecondPart(std::uint32_t parts)
{
    // Index 0 yields 0, which marks a decomposition into a single part.
    return SecondParts()[parts & ((1U << SecondPartBits) - 1)];
}

// The run that holds the composite, or the one after it, by their first composites.
[[nodiscard]] std::span<const CompositeRun>::iterator RunAfter(char32_t composite)
{
    const std::span<const CompositeRun> runs = CompositeRuns();
    return std::upper_bound(runs.begin(), runs.end(), composite,
                            [](char32_t code, const CompositeRun& each) { return code < each.first; });
}

// The index in DecompositionParts() of the code point's decomposition, if it has one.
[[nodiscard]] std::optional<std::size_t> DecompositionIndex(char32_t codePoint)
{
    const auto after = RunAfter(codePoint);
    // The iterators come from separate calls, so CompositeRuns() has to return the same storage
    // each time.
    if (after == CompositeRuns().begin()) {
        return std::nullopt;
    }
    // The index may overshoot the run. If a run begins at U+00C0 with start 0 and the next has
    // start 6, U+00C6 gives index 6, which is not below 6, so it has no decomposition.
    const std::size_t index = std::prev(after)->start + std::size_t{codePoint - std::prev(after)->first};
    const std::size_t end = after == CompositeRuns().end() ? DecompositionParts().size() : after->start;
    return index < end ? std::optional<std::size_t>(index) : std::nullopt;
}

// The composite whose decomposition has the index in DecompositionParts().
[[nodiscard]] char32_t CompositeAt(std::size_t index)
{
    const std::span<const CompositeRun> runs = CompositeRuns();
    // std::prev needs a run that starts at or below the index, so the first run's start must not
    // exceed it.
    const auto run = std::prev(std::upper_bound(runs.begin(), runs.end(), index,
                                                [](std::size_t at, const CompositeRun& each) { return at < each.start; }));
    return static_cast<char32_t>(run->first + (index - run->start));
}

// Recursion is needed because parts can decompose further: U+01D8 gives U+00FC and U+0301, and
// U+00FC gives "u" and U+0308. It ends at code points without a decomposition, which are appended
// as they are.
void AppendDecomposed(std::u32string& out, char32_t codePoint)
{
    const std::optional<std::size_t> index = DecompositionIndex(codePoint);
    if (!index) {
        out += codePoint;
        return;
    }
    const std::uint32_t parts = DecompositionParts()[*index];
    AppendDecomposed(out, FirstPart(parts));
    if (const char32_t second = SecondPart(parts); second != 0) {
        AppendDecomposed(out, second);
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
        // For "a", U+0308 (class 230), U+0323 (class 220) the marks change places, so that U+0323
        // can join the "a" first. A plain sort could swap marks of equal class, whose order
        // carries meaning.
        std::stable_sort(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        // Steps over the starter that ended the run; at a starter the run is empty and nothing is
        // sorted.
        start = end + 1;
    }
}

// The composite that canonical composition makes of the pair, if any.
[[nodiscard]] std::optional<char32_t> PrimaryComposite(char32_t first, char32_t second)
{
    const std::span<const char32_t> seconds = SecondParts();
    // The search skips the 0 at index 0, so a null character in the text does not count as a
    // second part.
    const auto secondPart = std::lower_bound(seconds.begin() + 1, seconds.end(), second);
    if (secondPart == seconds.end() || *secondPart != second) {
        return std::nullopt;
    }
    // Same layout as an entry of DecompositionParts(), but in 64 bits, so that no high bits of an
    // oversized first value are shifted out and lead to a false match.
    const std::uint64_t parts = std::uint64_t{first} << SecondPartBits | static_cast<std::uint64_t>(secondPart - seconds.begin());
    const std::span<const std::uint32_t> all = DecompositionParts();
    const std::span<const std::uint16_t> composedAgain = ComposedAgainIndexes();
    // The list holds indexes, sorted by the parts they refer to, so the comparison looks each one
    // up.
    const auto found = std::lower_bound(composedAgain.begin(), composedAgain.end(), parts,
                                        [all](std::uint16_t index, std::uint64_t sought) { return all[index] < sought; });
    if (found == composedAgain.end() || all[*found] != parts) {
        return std::nullopt;
    }
    return CompositeAt(*found);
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
    // Index in composed, empty until a first starter is kept; marks before it are copied
    // unchanged.
    std::optional<std::size_t> starter;
    unsigned lastClass = 0;
    for (const char32_t codePoint : decomposed) {
        const unsigned combiningClass = CombiningClass(codePoint);
        // True while nothing is kept behind the starter, so even another starter may join it.
        const bool adjacent = starter && *starter + 1 == composed.size();
        if (starter && (adjacent || (lastClass != 0 && lastClass < combiningClass))) {
            if (const std::optional<char32_t> composite = PrimaryComposite(composed[*starter], codePoint)) {
                composed[*starter] = *composite;
                // The joined character is not kept, so lastClass must stay that of the last
                // character in composed.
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
