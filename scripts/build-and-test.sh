#!/bin/sh
# Builds the project twice, plainly in build/ and with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, and runs the whole test suite in
# both. The package checks run in the plain build only.
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DRSA_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE package
