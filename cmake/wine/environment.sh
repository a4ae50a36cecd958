# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine session's scripts with WINE_DIR set: the 64-bit Wine
# loader and its server, and the settings every Wine program of the tests runs
# with. The prefix lives in the build tree, never in the user's home; Wine
# installs no Mono or Gecko into it and prints nothing of its own.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$(realpath -m "$WINE_DIR")/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
