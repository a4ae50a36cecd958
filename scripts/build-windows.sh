#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for 64-bit Windows with Debian's mingw-w64 in
# build-windows/cmake and writes build-windows/rsa-chiffrierverfahren.exe, the
# stripped program file that needs no DLL beside it, and
# build-windows/rsa-chiffrierverfahren.msi, its installer. Installs the Debian
# packages it needs (debian-packages-windows.txt) where they are missing. With
# --test it builds the tests too and runs them under Wine, in a Wine prefix
# and on an Xvfb display of their own in the build tree. Further arguments go
# to CMake (-DRSA_FACE=fake, for instance).
set -eu
cd "$(dirname "$0")/.."
testing=OFF
if [ "${1:-}" = --test ]; then
    testing=ON
    shift
fi
jobs=$(nproc)

scripts/install-deps.sh --windows
cmake -S . -B build-windows/cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DBUILD_TESTING="$testing" "$@" >/dev/null
cmake --build build-windows/cmake -j"$jobs"
cp build-windows/cmake/windows/rsa-chiffrierverfahren.exe build-windows/cmake/windows/rsa-chiffrierverfahren.msi \
    build-windows/
if [ "$testing" = ON ]; then
    ctest --test-dir build-windows/cmake --output-on-failure -j"$jobs"
fi
echo "build-windows/rsa-chiffrierverfahren.exe"
echo "build-windows/rsa-chiffrierverfahren.msi"
