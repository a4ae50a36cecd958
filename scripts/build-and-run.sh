#!/bin/sh
# Configures and builds the project in build/, then starts the program.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build -j"$(nproc)"
exec build/ui/rsa-chiffrierverfahren
