// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's tests run against the built page; Chromium with these
// options, Firefox ESR and WebKit started by the tests (web-tests/engines/).
import { defineConfig } from '@playwright/test';

export default defineConfig({
  testDir: 'web-tests',
  // What a failed test leaves behind stays beside the page it tested.
  outputDir: 'build-web/test-results',
  timeout: 60000,
  // WebKitWebDriver under Xvfb now and then drops its connection in the middle of a test
  // (ECONNREFUSED); such a test runs once more and is reported as flaky. Failing twice fails.
  retries: 1,
  workers: 1,
  reporter: 'list',
  use: {
    launchOptions: { executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] },
    viewport: { width: 800, height: 640 },
  },
});
