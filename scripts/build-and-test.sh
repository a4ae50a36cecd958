#!/bin/sh
# Configures and builds the project in build/, then runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
