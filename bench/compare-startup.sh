#!/bin/bash
# Start-up of the program against an empty window of the same size: wall time
# from exec to the end of the first frame, and peak resident memory. Runs the
# two alternately, RUNS times each after one unmeasured run, and prints the
# medians and their ratios; on the offscreen platform, and under Xvfb as well
# when Xvfb is installed.
#
#   bench/compare-startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 20)
set -euo pipefail
build=${1:-build}
runs=${2:-20}
empty="$build/bench/empty_window"
program="$build/bench/program_first_frame"
for exe in "$empty" "$program"; do
    [ -x "$exe" ] || { echo "compare-startup: $exe is missing; build the project first" >&2; exit 2; }
done

tmp=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run under GNU time: prints the wall time in microseconds and the peak
# resident set in KiB. GNU time gives the wall time in centiseconds only, so
# the shell takes it with microseconds around the run.
run_once() {
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -v -o "$tmp/time.txt" "$@" >/dev/null 2>"$tmp/stderr.txt" \
        || { echo "compare-startup: $* failed:" >&2; cat "$tmp/stderr.txt" "$tmp/time.txt" >&2; exit 1; }
    end=$EPOCHREALTIME
    local rss
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$tmp/time.txt")
    echo "$(( ${end/./} - ${start/./} )) $rss"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

minimum() {
    sort -n | head -1
}

# Compares the two on the platform named by QT_QPA_PLATFORM.
compare() {
    local label=$1
    : >"$tmp/empty.txt"
    : >"$tmp/program.txt"
    run_once "$empty" >/dev/null
    run_once "$program" >/dev/null
    for _ in $(seq "$runs"); do
        run_once "$empty" >>"$tmp/empty.txt"
        run_once "$program" >>"$tmp/program.txt"
    done
    # The cost of GNU time and the shell alone, taken off both wall times.
    : >"$tmp/overhead.txt"
    for _ in $(seq "$runs"); do run_once /bin/true >>"$tmp/overhead.txt"; done
    # The fastest run shows the start-up least disturbed by other work.
    local overhead overhead_min empty_wall program_wall empty_min program_min empty_rss program_rss
    overhead=$(cut -d' ' -f1 "$tmp/overhead.txt" | median)
    overhead_min=$(cut -d' ' -f1 "$tmp/overhead.txt" | minimum)
    empty_wall=$(cut -d' ' -f1 "$tmp/empty.txt" | median)
    program_wall=$(cut -d' ' -f1 "$tmp/program.txt" | median)
    empty_min=$(cut -d' ' -f1 "$tmp/empty.txt" | minimum)
    program_min=$(cut -d' ' -f1 "$tmp/program.txt" | minimum)
    empty_rss=$(cut -d' ' -f2 "$tmp/empty.txt" | median)
    program_rss=$(cut -d' ' -f2 "$tmp/program.txt" | median)
    awk -v label="$label" -v runs="$runs" -v o="$overhead" -v om="$overhead_min" \
        -v ew="$empty_wall" -v pw="$program_wall" -v em="$empty_min" -v pm="$program_min" \
        -v er="$empty_rss" -v pr="$program_rss" 'BEGIN {
        printf "%s, %d runs each (time(1) and the shell, %.1f ms, taken off):\n", label, runs, o / 1000
        printf "  %-14s %16s %16s %22s\n", "", "wall ms, median", "wall ms, fastest", "peak RSS MiB, median"
        printf "  %-14s %16.1f %16.1f %22.1f\n", "empty window", (ew - o) / 1000, (em - om) / 1000, er / 1024
        printf "  %-14s %16.1f %16.1f %22.1f\n", "program", (pw - o) / 1000, (pm - om) / 1000, pr / 1024
        printf "  %-14s %16.2f %16.2f %22.2f   (goal: at most 1.25)\n", "ratio", \
            (pw - o) / (ew - o), (pm - om) / (em - om), pr / er
    }'
}

QT_QPA_PLATFORM=offscreen compare "offscreen platform"

if command -v Xvfb >/dev/null; then
    exec 3>"$tmp/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
    DISPLAY=":$(head -1 "$tmp/display")" QT_QPA_PLATFORM=xcb compare "X11 (Xvfb, no window manager)"
fi
