#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under 64-bit Wine in the tests' session (session.sh)
# and ends with its exit code. A 32-bit program is refused: 64-bit Wine would
# end it at once, silently and with 0.
# Usage: run.sh WINE_DIR PROGRAM [ARGUMENT...]
set -eu
[ $# -ge 2 ] || { echo "usage: $0 WINE_DIR PROGRAM [ARGUMENT...]" >&2; exit 2; }
WINE_DIR=$1
shift
. "$(dirname "$0")/environment.sh"
if [ ! -f "$WINE_DIR/display" ]; then
    echo "No Wine session in $WINE_DIR: CTest's fixture wine_session starts it." >&2
    exit 2
fi
DISPLAY=$(cat "$WINE_DIR/display")
export DISPLAY

# The machine of a program file: the PE header's first field.
if [ -f "$1" ]; then
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    machine=$(od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' ')
    if [ "$machine" != 8664 ]; then
        echo "$1 is no 64-bit Windows program (machine $machine)" >&2
        exit 2
    fi
fi
status=0
"$wine" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$1 ended with exit code $status" >&2
fi
exit "$status"
