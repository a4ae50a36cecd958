#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the program's icons from their one source, rsa-chiffrierverfahren.svg.
# The generated files are kept in the repository, so building needs none of
# these tools. To regenerate them after changing the SVG, install ImageMagick
# (Debian: apt-get install imagemagick), run this script from any directory
# and commit the changed files:
#   mainicon.png                    32 x 32, 16 colours: the Qt resource
#   rsa-chiffrierverfahren-32.png   32 x 32 for the desktop (hicolor)
#   rsa-chiffrierverfahren-48.png   48 x 48 for the desktop (hicolor)
#   rsa-chiffrierverfahren.ico      16, 32 and 48 px, 16 colours: MAINICON on Windows
set -eu
cd "$(dirname "$0")"
svg=rsa-chiffrierverfahren.svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The SVG is 32 units wide; at 96 dots per inch one unit is one pixel.
density_for() { echo $(($1 * 96 / 32)); }

# The 16 colours of the standard Windows palette.
convert -size 1x1 \
    xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
    xc:'#000080' xc:'#800080' xc:'#008080' xc:'#c0c0c0' \
    xc:'#808080' xc:'#ff0000' xc:'#00ff00' xc:'#ffff00' \
    xc:'#0000ff' xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' +append "$work/palette.png"

# The Qt resource: hard edges, the 16 colours, a 4-bit palette PNG.
convert -background none -density "$(density_for 32)" +antialias "$svg" \
    +dither -remap "$work/palette.png" -strip \
    -define png:bit-depth=4 -define png:color-type=3 mainicon.png

# The desktop sizes are smooth (antialiased) full-colour renderings.
for size in 32 48; do
    convert -background none -density "$(density_for "$size")" "$svg" \
        -depth 8 -strip "rsa-chiffrierverfahren-$size.png"
done

# The Windows icon holds the hard-edged 16-colour rendering in three sizes.
convert -background none +antialias \
    -density "$(density_for 16)" "$svg" \
    -density "$(density_for 32)" "$svg" \
    -density "$(density_for 48)" "$svg" \
    +dither -remap "$work/palette.png" rsa-chiffrierverfahren.ico
