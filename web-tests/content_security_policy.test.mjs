// SPDX-License-Identifier: GPL-3.0-or-later
// The page from a web server that sends a Content-Security-Policy: it runs
// under the policy the build writes beside it.
import { readFileSync } from 'node:fs';
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText, receiveText } from './window.mjs';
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

test('under the policy the build writes, the walk-through runs and nothing is refused', async ({ page }) => {
  await underPolicy(page, smallestPolicy, async url => {
    const errors = await openWindow(page, url);
    const d = await sendText(page, 'Hallo Welt! RSA.');
    await receiveText(page, d);
    await expect(control(page, 'mem_Klartext2')).toHaveValue('Hallo Welt! RSA.');
    expect(await page.evaluate(() => window.violations)).toEqual([]);
    expect(errors).toEqual([]);
  });
});
