// SPDX-License-Identifier: GPL-3.0-or-later
// The window for a user whose browser holds text to a minimum size of 16
// pixels, in Chromium and Firefox ESR: on every page, after the whole
// walk-through, no text lies over another and none is cut, any more than
// with the browser's own settings (where a lowered index's box touches the
// line below it, as on the desktop).
import { test, expect } from '@playwright/test';
import { chromium } from 'playwright';
import puppeteer from 'puppeteer-core';
import { mkdtemp, mkdir, writeFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openWindow, sendText, receiveText } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';
import { puppeteerWindow } from './engines/firefox.mjs';
import { layoutFaults } from './layout_faults.mjs';

const minimumFontSize = 16;
const viewport = { width: 1280, height: 960 };

// Each page's faults, by the page's tab, and the page's script errors; window_ is a window driver.
async function faultsOnEveryPage(window_) {
  await openWindow(window_);
  await receiveText(window_, await sendText(window_, 'Hallo Welt! RSA.'));
  const found = { errors: window_.errors() };
  for (const [at, tab] of ['Empfänger', 'Absender', 'Empfänger', 'Extra'].entries()) {
    await window_.click(`.tabs > button:nth-child(${at + 1})`);
    found[`${at + 1} ${tab}`] = await window_.evaluate(layoutFaults);
  }
  return found;
}

test('in Chromium with a minimum font size, no text lies over another or is cut, on every page', async ({ page }) => {
  await page.setViewportSize(viewport);
  const asSet = await faultsOnEveryPage(playwrightWindow(page));
  // Chromium reads the minimum font size from its profile's preferences.
  const profile = await mkdtemp(join(tmpdir(), 'rsa-large-text-'));
  await mkdir(join(profile, 'Default'));
  await writeFile(join(profile, 'Default', 'Preferences'),
    JSON.stringify({ webkit: { webprefs: { minimum_font_size: minimumFontSize } } }));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], viewport,
  });
  try {
    expect(await faultsOnEveryPage(playwrightWindow(await browser.newPage()))).toEqual(asSet);
    expect(asSet.errors).toEqual([]);
  } finally {
    await browser.close();
    await rm(profile, { recursive: true });
  }
});

test('in Firefox with a minimum font size, no text lies over another or is cut, on every page', async () => {
  const faultsInFirefox = async prefs => {
    const firefox = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
      extraPrefsFirefox: prefs,
    });
    try {
      const page = await firefox.newPage();
      await page.setViewport(viewport);
      return await faultsOnEveryPage(puppeteerWindow(page));
    } finally {
      await firefox.close();
    }
  };
  const asSet = await faultsInFirefox({});
  expect(await faultsInFirefox({ 'font.minimum-size.x-western': minimumFontSize })).toEqual(asSet);
  expect(asSet.errors).toEqual([]);
});
