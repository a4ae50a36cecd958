#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes base/composition_tables.cpp, the Unicode data that canonical
composition (NFC) needs, from Python's unicodedata: every canonical
decomposition, which of them canonical composition makes again, and the
canonical combining classes other than 0. Hangul syllables, which Unicode
decomposes by a formula, are left out: Windows-1252 holds none of them nor
any of their parts.

The tables are dense, as base/composition_tables.h describes them: the
composites as runs of consecutive code points, each decomposition's parts in
32 bits, and the combining classes as the points where the class changes.

    python3 base/make_composition_tables.py > base/composition_tables.cpp
"""

import sys
import unicodedata

LAST_CODE_POINT = 0x10FFFF
# As base/composition_tables.h declares them.
SECOND_PART_BITS = 7
COMBINING_CLASS_BITS = 8


def decompositions():
    for code in range(LAST_CODE_POINT + 1):
        character = chr(code)
        mapping = unicodedata.decomposition(character)
        if not mapping or mapping.startswith("<"):
            continue
        parts = [int(part, 16) for part in mapping.split()]
        first, second = parts[0], parts[1] if len(parts) > 1 else 0
        composed_again = len(parts) == 2 and unicodedata.normalize("NFC", character) == character
        yield code, first, second, composed_again


def composite_runs(composites):
    """(first composite, index of its decomposition) of each run of consecutive composites."""
    runs = []
    for index, composite in enumerate(composites):
        if not runs or runs[-1][0] + (index - runs[-1][1]) != composite:
            runs.append((composite, index))
    return runs


def combining_class_steps():
    """(code point, class from it on) wherever the canonical combining class changes."""
    steps = []
    for code in range(LAST_CODE_POINT + 1):
        combining_class = unicodedata.combining(chr(code))
        if (steps[-1][1] if steps else 0) != combining_class:
            steps.append((code, combining_class))
    return steps


def rows(entries, per_line):
    for start in range(0, len(entries), per_line):
        yield "    " + " ".join(entries[start:start + per_line])


def array(out, element, name, entries, per_line):
    out.write(f"constexpr std::array<{element}, {len(entries)}> {name}{{{{\n")
    out.write("\n".join(rows(entries, per_line)) + "\n}};\n\n")


def accessor(out, element, function, name):
    out.write(f"std::span<const {element}> {function}()\n{{\n    return {name};\n}}\n")


def main():
    table = list(decompositions())
    seconds = sorted({second for _, _, second, _ in table})
    assert seconds[0] == 0 and len(seconds) <= 1 << SECOND_PART_BITS
    parts = [first << SECOND_PART_BITS | seconds.index(second) for _, first, second, _ in table]
    runs = composite_runs([composite for composite, _, _, _ in table])
    assert len(parts) < 1 << 16
    composed_again = sorted((index for index, entry in enumerate(table) if entry[3]), key=lambda index: parts[index])
    steps = combining_class_steps()

    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write(f"// Unicode {unicodedata.unidata_version}, written by base/make_composition_tables.py.\n")
    out.write('#include "base/composition_tables.h"\n\n#include <array>\n\nnamespace {\n\n')
    array(out, "CompositeRun", "Runs", [f"{{0x{composite:04X}, {index}}}," for composite, index in runs], 6)
    array(out, "std::uint32_t", "Parts", [f"0x{part:07X}," for part in parts], 8)
    array(out, "char32_t", "Seconds", [f"0x{second:04X}," for second in seconds], 8)
    array(out, "std::uint16_t", "ComposedAgain", [f"{index}," for index in composed_again], 12)
    array(out, "std::uint32_t", "Steps", [f"0x{code << COMBINING_CLASS_BITS | combining_class:07X},"
                                          for code, combining_class in steps], 8)
    out.write("static_assert(Seconds.size() <= 1U << SecondPartBits);\n\n} // namespace\n\n")
    accessor(out, "CompositeRun", "CompositeRuns", "Runs")
    out.write("\n")
    accessor(out, "std::uint32_t", "DecompositionParts", "Parts")
    out.write("\n")
    accessor(out, "char32_t", "SecondParts", "Seconds")
    out.write("\n")
    accessor(out, "std::uint16_t", "ComposedAgainIndexes", "ComposedAgain")
    out.write("\n")
    accessor(out, "std::uint32_t", "CombiningClassSteps", "Steps")


if __name__ == "__main__":
    main()
