#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Moves the page's WebAssembly out of emscripten's glue into the page's own
script before it (at '/* WebAssembly */'), which compiles it from its bytes
when the glue asks for it (Module.instantiateWasm): the glue itself would
first fetch it from a data URL, which takes longer than the compiling. The
glue keeps an empty file name, which it then never reads.

usage: move_webassembly.py PAGE_IN PAGE_OUT"""

import re
import sys

PLACE = "'/* WebAssembly */'"
IN_GLUE = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')


def main():
    page_in, page_out = sys.argv[1:3]
    with open(page_in, encoding="utf-8") as page_file:
        page = page_file.read()
    found = IN_GLUE.findall(page)
    if len(found) != 1 or page.count(PLACE) != 1:
        sys.exit(f"{page_in}: expected one WebAssembly in the glue and one place for it, "
                 f"found {len(found)} and {page.count(PLACE)}")
    page = IN_GLUE.sub('wasmBinaryFile=""', page).replace(PLACE, f"'{found[0]}'")
    with open(page_out, "w", encoding="utf-8") as page_file:
        page_file.write(page)


main()
