# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine session's scripts with WINE_DIR set: the 64-bit Wine
# loader and its server, the settings every Wine program of the tests runs
# with, and Wine's name of a host's file. The prefix lives in the build tree,
# never in the user's home; Wine installs no Mono or Gecko into it and prints
# nothing of its own.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX="$(realpath -m "$WINE_DIR")/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Wine's name of a file of the host, on its drive Z:.
winepath_of() {
    echo "Z:$(realpath "$1")" | tr / '\\'
}
