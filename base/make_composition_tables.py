#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes base/composition_tables.cpp, the Unicode data that canonical
composition (NFC) needs, from Python's unicodedata: every canonical
decomposition with whether its composite is composed again, and the
canonical combining classes other than 0 as ranges. Hangul syllables, which
Unicode decomposes by a formula, are left out: Windows-1252 holds none of
them nor any of their parts.

    python3 base/make_composition_tables.py > base/composition_tables.cpp
"""

import sys
import unicodedata

LAST_CODE_POINT = 0x10FFFF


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


def combining_class_ranges():
    ranges = []
    for code in range(LAST_CODE_POINT + 1):
        combining_class = unicodedata.combining(chr(code))
        if not combining_class:
            continue
        if ranges and ranges[-1][1] == code - 1 and ranges[-1][2] == combining_class:
            ranges[-1][1] = code
        else:
            ranges.append([code, code, combining_class])
    return ranges


def rows(entries, per_line):
    for start in range(0, len(entries), per_line):
        yield "    " + " ".join(entries[start:start + per_line])


def main():
    decomposed = [f"{{0x{c:04X}, 0x{f:04X}, 0x{s:04X}, {'true' if a else 'false'}}},"
                  for c, f, s, a in decompositions()]
    classes = [f"{{0x{f:04X}, 0x{l:04X}, {k}}}," for f, l, k in combining_class_ranges()]
    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
    out.write(f"// Unicode {unicodedata.unidata_version}, written by base/make_composition_tables.py.\n")
    out.write('#include "base/composition_tables.h"\n\n#include <array>\n\nnamespace {\n\n')
    out.write(f"constexpr std::array<CanonicalDecomposition, {len(decomposed)}> Decompositions{{{{\n")
    out.write("\n".join(rows(decomposed, 3)) + "\n}};\n\n")
    out.write(f"constexpr std::array<CombiningClassRange, {len(classes)}> CombiningClasses{{{{\n")
    out.write("\n".join(rows(classes, 4)) + "\n}};\n\n} // namespace\n\n")
    out.write("std::span<const CanonicalDecomposition> CanonicalDecompositions()\n{\n    return Decompositions;\n}\n\n")
    out.write("std::span<const CombiningClassRange> CombiningClassRanges()\n{\n    return CombiningClasses;\n}\n")


if __name__ == "__main__":
    main()
