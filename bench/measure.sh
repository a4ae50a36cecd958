#!/bin/sh
# Runs every benchmark and the start-up comparison on a built tree; the
# figures in docs/performance.md come from this.
#   bench/measure.sh [BUILD_DIR]     (default: build)
set -eu
build=${1:-build}
"$build/bench/arith_benchmarks"
"$build/bench/window_benchmarks"
"$(dirname "$0")/compare-startup.sh" "$build"
