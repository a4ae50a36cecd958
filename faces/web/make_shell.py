#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's shell with the program's icon and its own fonts inside:
DejaVu Sans (regular and bold) and Liberation Sans narrowed to 93 %, as the desktop sets MS Sans
Serif's stand-in, each cut down to the characters of Windows-1252 and packed
as WOFF2 in the style sheet.

Each font is carried once for every pixel size the window sets it in, named
with that size ("DejaVu Sans 13px"), with the desktop's whole-pixel advances
and line pitch at that size: every system then breaks the lines as the
desktop does.

Which fonts the page carries follows from the fonts that the headers given
declare (the typefaces in controls/typefaces.h, the window's fonts in
ui/window_fonts.h, the failure box's in controls/failure_box_look.h): for
each, the first of its families that Debian has a file for, narrowed by its
stretch, at its pixel size and weight.

The page numbers the operations of the face's batches as the face does: it
takes them from the enumeration in faces/web/dom_batch.h. It places its window
with the core's placement, a WebAssembly module of its own
(faces/web/window_placement_export.cpp), written in as base64.

usage: make_shell.py SHELL_IN ICON_SVG DOM_BATCH_H PLACEMENT_WASM SHELL_OUT FONTS_H..."""

import base64
import copy
import io
import logging
import math
import re
import sys

import freetype
from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LIBERATION = "/usr/share/fonts/truetype/liberation2/"

# The font files of the families the page can carry, by weight.
FONT_FILES = {
    "DejaVu Sans": {"normal": DEJAVU + "DejaVuSans.ttf", "bold": DEJAVU + "DejaVuSans-Bold.ttf"},
    "Liberation Sans": {"normal": LIBERATION + "LiberationSans-Regular.ttf"},
}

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
    default hinting gives it at this size; a narrowed font is hinted at its
    narrowed width."""
    typeface = freetype.Face(path)
    typeface.set_char_size(round(pixels * scale * 64), pixels * 64, 72, 72)
    for code, name in characters.items():
        typeface.load_char(code, freetype.FT_LOAD_DEFAULT)
        yield name, typeface.glyph.advance.x // 64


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
    """The font at one pixel size: whole-pixel advances, and vertical metrics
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


def declared_fonts(header):
    """The fonts the headers declare, by name: their families (name and
    stretch), pixel size and weight."""
    families = {name: re.findall(r'FontFamily\{"([^"]+)", (\d+)\}', body)
                for name, body in re.findall(r"constexpr std::array (\w+)\{(.*?)\};", header, re.S)}
    return {name: ([(family, int(stretch)) for family, stretch in families[group]], int(pixels),
                   "bold" if bold else "normal")
            for name, group, pixels, bold in re.findall(r"constexpr FontSpec (\w+)\{(\w+), (\d+)(, true)?\};", header)}


def batch_operations(header):
    """The batches' operations as a JavaScript object literal, each name with
    its number in the face's enumeration."""
    body = re.search(r"enum class Op : std::int32_t \{(.*?)\};", header, re.S)
    if not body:
        sys.exit("make_shell.py: no enum class Op in the batch header")
    # One operation a line, numbered by its place: a line with anything else
    # (a value of its own) would shift the numbers, so it stops the build.
    lines = (line.split("//")[0].strip() for line in body.group(1).splitlines())
    names = [line.rstrip(",").strip() for line in lines if line]
    if not all(re.fullmatch(r"\w+", name) for name in names):
        sys.exit("make_shell.py: every line of enum class Op must name one operation and nothing else")
    return "{ " + ", ".join(f"{name}: {number}" for number, name in enumerate(names)) + " }"


def carried_fonts(fonts):
    """The page's fonts: family as the page names it (with its stretch when
    narrowed), weight, file, horizontal scale and pixel sizes."""
    needed = {}
    for families, pixels, weight in fonts:
        family, stretch = next((family, stretch) for family, stretch in families
                               if weight in FONT_FILES.get(family, {}))
        name = family if stretch == 100 else f"{family} {stretch}"
        key = (name, weight, FONT_FILES[family][weight], stretch / 100)
        needed.setdefault(key, set()).add(pixels)
    return [(*key, sorted(sizes)) for key, sizes in needed.items()]


def font_face_rules(carried):
    rules = []
    for family, weight, path, scale, sizes in carried:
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
    shell_in, icon_svg, batch_header, placement_wasm, shell_out, *font_headers = sys.argv[1:]
    with open(shell_in, encoding="utf-8") as source:
        shell = source.read()
    declarations = ""
    for path in font_headers:
        with open(path, encoding="utf-8") as header:
            declarations += header.read()
    fonts = declared_fonts(declarations)
    with open(batch_header, encoding="utf-8") as header:
        operations = batch_operations(header.read())
    with open(placement_wasm, "rb") as module:
        placement = base64.b64encode(module.read()).decode("ascii")
    carried = carried_fonts(list(fonts.values()))
    shell = (shell.replace("<!-- icon -->", icon_link(icon_svg))
             .replace("/* @font-face */", font_face_rules(carried))
             .replace("/* batch operations */", operations)
             .replace("/* window placement */", placement)
             .replace("/* carried families */", ", ".join(f'"{family}"' for family in FONT_FILES)))
    with open(shell_out, "w", encoding="utf-8") as target:
        target.write(shell)


main()
