#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the browser face's tests on build-web/rsa-chiffrierverfahren.html in
# Debian's Chromium and Firefox ESR, with the test tools pinned in package-lock.json.
set -eu
cd "$(dirname "$0")/.."
npm ci --no-audit --no-fund --loglevel=error
npx playwright test
