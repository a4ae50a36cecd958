#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the browser face's tests on build-web/rsa-chiffrierverfahren.html in
# three engines, with the test tools pinned in package-lock.json: Debian's
# Chromium (Playwright), Firefox ESR (puppeteer-core over WebDriver BiDi) and
# WebKitGTK's MiniBrowser (WebKitWebDriver with selenium-webdriver, on an Xvfb
# display the tests start themselves).
set -eu
cd "$(dirname "$0")/.."
npm ci --no-audit --no-fund --loglevel=error
npx playwright test
