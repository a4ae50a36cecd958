// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR driven headless by puppeteer-core over WebDriver BiDi;
// a puppeteer page as a window driver.
import puppeteer from 'puppeteer-core';

// "Alt+n" as puppeteer presses it: the modifiers held around the key.
async function pressChord(keyboard, chord) {
  const keys = chord === '+' ? ['+'] : chord.split('+');
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

// A puppeteer page as the window driver the scenarios use (window.mjs).
export function puppeteerWindow(page) {
  const errors = [];
  page.on('pageerror', error => errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
  const nth = async (selector, index) => (await page.$$(selector))[index];
  return {
    page,
    goto: url => page.goto(url),
    click: async (selector, index = 0) => (await nth(selector, index)).click(),
    forceClick: async (selector, index) => (await nth(selector, index)).click(),
    type: text => page.keyboard.type(text),
    press: key => pressChord(page.keyboard, key),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    setViewport: (width, height) => page.setViewport({ width, height }),
    screenshot: path => page.screenshot({ path }),
    errors: () => errors,
    close: () => page.close(),
  };
}

export async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
  });
  return {
    newWindow: async ({ width, height }) => {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      return puppeteerWindow(page);
    },
    close: () => browser.close(),
  };
}
