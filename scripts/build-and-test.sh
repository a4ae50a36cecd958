#!/bin/sh
# Builds the project with its tests twice and runs the whole suite in both:
# with GCC in build/, and with Clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and -funsigned-char in build-clang-asan/.
# Unsigned char is what ARM compilers use, so the Windows-1252 bytes at and
# above 0x80 are checked both ways. The package checks run in build/ only.
# Then the browser face is built (scripts/build-web.sh) and its tests run in
# Chromium (scripts/test-web.sh), and the Windows program and its installer
# are built and their tests run under Wine (scripts/build-windows.sh).
set -eu
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build -DBUILD_TESTING=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-clang-asan -DBUILD_TESTING=ON -DRSA_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-funsigned-char
cmake --build build-clang-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-clang-asan --output-on-failure -j"$jobs" -LE package

# The browser face: the same program compiled to WebAssembly, tested in Chromium.
scripts/build-web.sh
scripts/test-web.sh

# The Windows program: built with mingw-w64, tested under Wine.
scripts/build-windows.sh --test
