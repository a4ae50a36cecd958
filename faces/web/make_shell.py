#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's shell with the program's icon and its own fonts inside:
DejaVu Sans (regular and bold) and Liberation Sans narrowed to 93 %, as the desktop sets MS Sans
Serif's stand-in, each cut down to the characters of Windows-1252 and packed
as WOFF2 in the style sheet.

Each face is carried once for every pixel size the window sets it in, named
with that size ("DejaVu Sans 13px"), with the desktop's whole-pixel advances
and line pitch at that size: every system then breaks the lines as the
desktop does.

usage: make_shell.py SHELL_IN ICON_SVG SHELL_OUT"""

import base64
import copy
import io
import logging
import math
import sys

import freetype
from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LIBERATION = "/usr/share/fonts/truetype/liberation2/"

# family as the page names it, weight, file, horizontal scale, and the pixel
# sizes the window's fonts (ui/window_fonts.h) and the failure box set it in
FACES = [
    ("DejaVu Sans", "normal", DEJAVU + "DejaVuSans.ttf", 1.0, (11, 12, 13)),
    ("DejaVu Sans", "bold", DEJAVU + "DejaVuSans-Bold.ttf", 1.0, (12, 13)),
    ("Liberation Sans 93", "normal", LIBERATION + "LiberationSans-Regular.ttf", 0.93, (11, 13)),
]

# Tells a browser to take the line pitch from the typographic metrics.
USE_TYPO_METRICS = 1 << 7


def cp1252_characters():
    characters = set()
    for byte in range(0x20, 0x100):
        try:
            characters.add(ord(bytes([byte]).decode("cp1252")))
        except UnicodeDecodeError:
            pass
    return sorted(characters)


def narrowed(font, scale):
    """Scales every glyph horizontally, as a stretched font sets them."""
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


def subset_font(path, scale):
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.desubroutinize = True
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=cp1252_characters())
    subsetter.subset(font)
    if scale != 1.0:
        narrowed(font, scale)
    return font


def hinted_advances(path, scale, pixels, characters):
    """Each character's glyph and its advance in whole pixels, as FreeType's
    default hinting gives it at this size; a narrowed face is hinted at its
    narrowed width."""
    face = freetype.Face(path)
    face.set_char_size(round(pixels * scale * 64), pixels * 64, 72, 72)
    for code, name in characters.items():
        face.load_char(code, freetype.FT_LOAD_DEFAULT)
        yield name, face.glyph.advance.x // 64


def line_metrics(font, pixels):
    """The baseline's distance from the line's top and the line pitch, in
    whole pixels, as the desktop lays out a line: the pitch is the ascent and
    descent together, rounded up."""
    units = font["head"].unitsPerEm
    # FreeType's scaled metrics, in 64ths of a pixel.
    ascent = round(font["hhea"].ascent * pixels * 64 / units)
    descent = round(-font["hhea"].descent * pixels * 64 / units)
    return round(ascent / 64), math.ceil((ascent + descent) / 64)


def sized(base, path, scale, pixels):
    """The face at one pixel size: whole-pixel advances, and vertical metrics
    that give the desktop's baseline and pitch."""
    font = copy.deepcopy(base)
    units = font["head"].unitsPerEm
    metrics = font["hmtx"].metrics
    for name, advance in hinted_advances(path, scale, pixels, font.getBestCmap()):
        # Rounded down, so that a line never comes out wider than on the desktop.
        metrics[name] = (advance * units // pixels, metrics[name][1])
    baseline, pitch = line_metrics(font, pixels)
    ascent = round(baseline * units / pixels)
    descent = round((pitch - baseline) * units / pixels)
    font["hhea"].ascent, font["hhea"].descent, font["hhea"].lineGap = ascent, -descent, 0
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent
    os2.fsSelection |= USE_TYPO_METRICS
    font.flavor = "woff2"
    out = io.BytesIO()
    font.save(out)
    return base64.b64encode(out.getvalue()).decode("ascii")


def font_face_rules():
    rules = []
    for family, weight, path, scale, sizes in FACES:
        base = subset_font(path, scale)
        for pixels in sizes:
            rules.append(f'@font-face {{ font-family: "{family} {pixels}px"; font-weight: {weight}; '
                         f'src: url(data:font/woff2;base64,{sized(base, path, scale, pixels)}) format("woff2"); }}\n')
    return "".join(rules)


def icon_link(icon_svg):
    with open(icon_svg, "rb") as icon:
        data = base64.b64encode(icon.read()).decode("ascii")
    return f'<link rel="icon" href="data:image/svg+xml;base64,{data}">'


def main():
    # The subsetter names each table it drops; none of them is needed.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    shell_in, icon_svg, shell_out = sys.argv[1:4]
    with open(shell_in, encoding="utf-8") as source:
        shell = source.read()
    shell = shell.replace("<!-- icon -->", icon_link(icon_svg)).replace("/* @font-face */", font_face_rules())
    with open(shell_out, "w", encoding="utf-8") as target:
        target.write(shell)


main()
