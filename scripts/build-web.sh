#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the browser with Debian's emscripten:
# build-web/rsa-chiffrierverfahren.html, one file with the WebAssembly and the
# window of the start inside (taken from the page run in a headless Chromium),
# and build-web/content-security-policy.txt, the smallest policy it runs under.
set -eu
cd "$(dirname "$0")/.."
# emscripten's JavaScript steps need Debian's node modules (acorn) whatever node runs them.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/cmake -j"$(nproc)" --target rsa-web-page rsa-content-security-policy
cp build-web/cmake/app/page/rsa-chiffrierverfahren.html build-web/rsa-chiffrierverfahren.html
cp build-web/cmake/app/page/content-security-policy.txt build-web/content-security-policy.txt
echo "build-web/rsa-chiffrierverfahren.html"
