#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X server of its own and checks that its
# main window comes up: a viewable window with the program's caption. Then
# ends the program with SIGTERM, as a session that closes does.
# Usage: check-window.sh PROGRAM
set -eu
program=$1
caption="RSA Chiffrierverfahren"

if [ -z "${CHECK_WINDOW_SERVER:-}" ]; then
    exec env CHECK_WINDOW_SERVER=1 QT_QPA_PLATFORM=xcb \
        xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

"$program" &
pid=$!
# Up to 30 s, for a machine under load; the window usually shows within one.
tries=150
until xwininfo -name "$caption" 2>/dev/null | grep -q "Map State: IsViewable"; do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "FAIL: $program ended with status $status before its window appeared"
        exit 1
    fi
    tries=$((tries - 1))
    if [ "$tries" -eq 0 ]; then
        kill "$pid"
        echo "FAIL: no viewable window \"$caption\" within 30 s"
        exit 1
    fi
    sleep 0.2
done

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
# 128 + 15: ended by the signal itself, not by a crash on the way out.
[ "$status" -eq 143 ] || { echo "FAIL: $program ended with status $status on SIGTERM"; exit 1; }
echo "The window \"$caption\" appeared."
