#!/bin/sh
# Configures and builds the program alone in build/, without its tests, then
# starts it. The test command builds the same tree with the tests added, so
# either command reuses what the other compiled.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"
exec build/app/rsa-chiffrierverfahren
