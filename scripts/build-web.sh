#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser with Debian's emscripten:
# build-web/rsa-chiffrierverfahren.html, one file with the WebAssembly inside.
set -eu
cd "$(dirname "$0")/.."
# emscripten's JavaScript steps need Debian's node modules (acorn) whatever node runs them.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/cmake -j"$(nproc)" --target rsa-chiffrierverfahren
cp build-web/cmake/ui/rsa-chiffrierverfahren.html build-web/rsa-chiffrierverfahren.html
echo "build-web/rsa-chiffrierverfahren.html"
