// SPDX-License-Identifier: GPL-3.0-or-later
// The walk-through in Debian's Firefox ESR, driven with puppeteer over
// WebDriver BiDi, from disk and from a plain web server.
import { test, expect } from '@playwright/test';
import puppeteer from 'puppeteer-core';
import { openWindow, pageUrl, sendText, receiveText, shownValue } from './window.mjs';
import { serveFolder } from './static_server.mjs';

const text = 'Hallo Welt! RSA.';

test('in Firefox the text comes back with the right D, from disk and served', async () => {
  const server = await serveFolder('build-web');
  const firefox = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
  });
  try {
    for (const [where, url] of [['from disk', pageUrl], ['served', `${server.url}/rsa-chiffrierverfahren.html`]]) {
      await test.step(where, async () => {
        const page = await firefox.newPage();
        await page.setViewport({ width: 800, height: 640 });
        const errors = await openWindow(page, url);
        expect(await page.title()).toBe('RSA Chiffrierverfahren');
        const d = await sendText(page, text);
        await receiveText(page, d);
        await expect.poll(() => shownValue(page, 'mem_Klartext2')).toBe(text);
        expect(errors).toEqual([]);
        await page.close();
      });
    }
  } finally {
    await firefox.close();
    await server.close();
  }
});
