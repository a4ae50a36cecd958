// SPDX-License-Identifier: GPL-3.0-or-later
// The page from a web server that sends a Content-Security-Policy: it runs
// under the policy the build writes beside it, and where a policy stops its
// scripts or its WebAssembly, it says so in German instead of staying empty.
import { readFileSync } from 'node:fs';
import { test, expect } from '@playwright/test';
import { openWindow, sendText, receiveText, shownValue } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';
import { serveFolder } from './static_server.mjs';

const smallestPolicy = readFileSync('build-web/content-security-policy.txt', 'utf8').trim();

// Serves the page with the policy, collects the violations the page reports
// from before its first script, and runs the check with the page's address.
async function underPolicy(page, policy, check) {
  const server = await serveFolder('build-web', { 'Content-Security-Policy': policy });
  try {
    await page.addInitScript(() => {
      window.violations = [];
      document.addEventListener('securitypolicyviolation',
        event => window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`));
    });
    await check(`${server.url}/rsa-chiffrierverfahren.html`);
  } finally {
    await server.close();
  }
}

const startFailure = page => page.locator('#start-failure');

test('under the policy the build writes, the walk-through runs and nothing is refused', async ({ page }) => {
  await underPolicy(page, smallestPolicy, async url => {
    const window_ = playwrightWindow(page);
    await openWindow(window_, url);
    await expect(startFailure(page)).toBeHidden();
    await receiveText(window_, await sendText(window_, 'Hallo Welt! RSA.'));
    expect(await shownValue(window_, 'mem_Klartext2')).toBe('Hallo Welt! RSA.');
    expect(await page.evaluate(() => window.violations)).toEqual([]);
    expect(window_.errors()).toEqual([]);
  });
});

const refusingPolicies = [
  { name: "only the server's own files", policy: "default-src 'self'",
    message: 'Der Browser führt die Skripte dieser Seite nicht aus.' },
  { name: 'no WebAssembly', policy: smallestPolicy.replace(" 'wasm-unsafe-eval'", ''),
    message: 'Der Browser lässt das Programm dieser Seite, ein WebAssembly-Modul, nicht laufen.' },
];

for (const { name, policy, message } of refusingPolicies) {
  test(`a policy that allows ${name} gets a German message instead of the window`, async ({ page }) => {
    await underPolicy(page, policy, async url => {
      await page.goto(url);
      await expect(startFailure(page)).toBeVisible();
      await expect(startFailure(page)).toContainText('RSA Chiffrierverfahren kann hier nicht starten');
      await expect(startFailure(page)).toContainText(message);
      // The window written into the page stays hidden where its program cannot take it over.
      await expect(page.locator('.window')).toBeHidden();
      expect(await page.evaluate(() => window.violations)).not.toEqual([]);
    });
  });
}
