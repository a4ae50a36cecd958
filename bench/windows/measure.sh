#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the Windows program's figures under Wine on a Windows build with its
# tests (scripts/build-windows.sh -DBUILD_TESTING=ON): the sizes of the
# program file and the installer, the start-up against a bare window, and
# every step at its heaviest. Runs in a Wine session of its own in the build
# tree, with a warm wineserver; prints what docs/performance.md records.
#   bench/windows/measure.sh [BUILD_DIR] [START_RUNS] [STEP_RUNS]
#   (defaults: build-windows/cmake, 40, 30)
set -eu
here=$(dirname "$0")
build=${1:-build-windows/cmake}
start_runs=${2:-40}
step_runs=${3:-30}
program="$build/windows/rsa-chiffrierverfahren.exe"
installer="$build/windows/rsa-chiffrierverfahren.msi"
benchmarks="$build/bench/windows"
for file in "$program" "$installer" "$benchmarks/bare_window.exe" "$benchmarks/start_time.exe" \
    "$benchmarks/window_steps.exe"; do
    [ -f "$file" ] || {
        echo "measure: $file is missing; build with scripts/build-windows.sh -DBUILD_TESTING=ON" >&2
        exit 2
    }
done

scripts="$here/../../cmake/wine"
WINE_DIR="$benchmarks/wine"
. "$scripts/environment.sh"
run() { "$scripts/run.sh" "$WINE_DIR" "$@" | tr -d '\r'; }

echo "commit $(git -C "$here" rev-parse --short HEAD), $(date -u '+%Y-%m-%d %H:%M UTC'), $("$wine" --version)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$scripts/session.sh" start "$WINE_DIR"
trap '"$scripts/session.sh" stop "$WINE_DIR"' EXIT

echo
echo "sizes, bytes (goal: at most 1 MB, 1,000,000 bytes, each):"
for file in "$program" "$installer"; do
    printf '  %-28s %s\n' "$(basename "$file")" "$(stat -c %s "$file")"
done

echo
run "$benchmarks/start_time.exe" "$start_runs" \
    "$(winepath_of "$benchmarks/bare_window.exe")" "$(winepath_of "$program")"
echo "  (goal: a ratio of at most 1.25)"

echo
run "$benchmarks/window_steps.exe" "$step_runs"
echo
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
