#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's shell with its own fonts inside: DejaVu Sans (regular
and bold) and Liberation Sans narrowed to 93 %, as the desktop sets MS Sans
Serif's stand-in, each cut down to the characters of Windows-1252 and packed
as WOFF2 in the style sheet. Every system then breaks the lines alike.

usage: embed_fonts.py SHELL_IN SHELL_OUT"""

import base64
import io
import logging
import sys

from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LIBERATION = "/usr/share/fonts/truetype/liberation2/"

# family as the page names it, weight, file, horizontal scale
FACES = [
    ("DejaVu Sans", "normal", DEJAVU + "DejaVuSans.ttf", 1.0),
    ("DejaVu Sans", "bold", DEJAVU + "DejaVuSans-Bold.ttf", 1.0),
    ("Liberation Sans 93", "normal", LIBERATION + "LiberationSans-Regular.ttf", 0.93),
]


def cp1252_characters():
    characters = set()
    for byte in range(0x20, 0x100):
        try:
            characters.add(ord(bytes([byte]).decode("cp1252")))
        except UnicodeDecodeError:
            pass
    return sorted(characters)


def narrowed(font, scale):
    """Scales every glyph and advance horizontally, as a stretched font sets them."""
    glyph_set = font.getGlyphSet()
    glyf = font["glyf"]
    metrics = font["hmtx"].metrics
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(TransformPen(pen, (scale, 0, 0, 1, 0, 0)))
        glyf[name] = pen.glyph()
        advance, _ = metrics[name]
        glyf[name].recalcBounds(glyf)
        metrics[name] = (round(advance * scale), getattr(glyf[name], "xMin", 0))
    return font


def woff2(path, scale):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=cp1252_characters())
    subsetter.subset(font)
    if scale != 1.0:
        narrowed(font, scale)
    font.flavor = "woff2"
    out = io.BytesIO()
    font.save(out)
    return base64.b64encode(out.getvalue()).decode("ascii")


def main():
    # The subsetter names each table it drops; none of them is needed.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    shell_in, shell_out = sys.argv[1:3]
    rules = "".join(
        f'@font-face {{ font-family: "{family}"; font-weight: {weight}; '
        f'src: url(data:font/woff2;base64,{woff2(path, scale)}) format("woff2"); }}\n'
        for family, weight, path, scale in FACES)
    with open(shell_in, encoding="utf-8") as source:
        shell = source.read()
    with open(shell_out, "w", encoding="utf-8") as target:
        target.write(shell.replace("/* @font-face */", rules))


main()
