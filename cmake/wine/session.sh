#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine session that the Windows build's tests share, kept in WINE_DIR.
# start: makes the Wine prefix once (WINE_DIR/prefix, with settings.reg),
# starts an Xvfb display and a wineserver that stays up with Wine's helper
# programs, so that each test starts at once, and last writes the display to
# WINE_DIR/display. stop: ends the wineserver with every Wine program and the
# display. start first ends a session that an earlier run left behind.
# Usage: session.sh start|stop WINE_DIR
set -eu
[ $# -eq 2 ] || { echo "usage: $0 start|stop WINE_DIR" >&2; exit 2; }
action=$1
WINE_DIR=$2
here="$(dirname "$0")"
. "$here/environment.sh"

stop() {
    rm -f "$WINE_DIR/display"
    if [ -d "$WINEPREFIX" ]; then
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w
    fi
    if [ -f "$WINE_DIR/xvfb.pid" ]; then
        pid=$(cat "$WINE_DIR/xvfb.pid")
        if grep -q Xvfb "/proc/$pid/cmdline" 2>/dev/null; then
            kill "$pid"
        fi
        rm -f "$WINE_DIR/xvfb.pid"
    fi
}

start() {
    mkdir -p "$WINE_DIR"
    # Xvfb chooses a free display and writes its number once it takes clients.
    fifo="$WINE_DIR/display-number"
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$fifo" </dev/null >"$WINE_DIR/xvfb.log" 2>&1 &
    echo $! >"$WINE_DIR/xvfb.pid"
    if ! read -r number <"$fifo"; then
        cat "$WINE_DIR/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        exit 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"

    # Every Wine program below writes to a log: one that stayed on CTest's
    # output would keep the test running until the session ends.
    if [ ! -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        "$wine" wineboot --init </dev/null >"$WINE_DIR/wineboot.log" 2>&1
        "$wine" regedit /S "$(winepath_of "$here/settings.reg")" </dev/null >>"$WINE_DIR/wineboot.log" 2>&1
        "$wineserver" -w
        touch "$WINEPREFIX/.made"
    fi
    "$wineserver" -p </dev/null >"$WINE_DIR/wineserver.log" 2>&1
    "$wine" cmd /c exit </dev/null >"$WINE_DIR/helpers.log" 2>&1
    echo "$DISPLAY" >"$WINE_DIR/display"
}

case "$action" in
    start) stop; start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop WINE_DIR" >&2; exit 2 ;;
esac
