// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium driven by Playwright, with the launch options of the
// test configuration; a Playwright page as a window driver.
import { chromium } from '@playwright/test';

// A Playwright page as the window driver the scenarios use (window.mjs).
export function playwrightWindow(page) {
  const errors = [];
  page.on('pageerror', error => errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
  return {
    page,
    goto: url => page.goto(url),
    click: (selector, index = 0) => page.locator(selector).nth(index).click(),
    forceClick: (selector, index) => page.locator(selector).nth(index).click({ force: true, timeout: 1000 }),
    type: text => page.keyboard.type(text),
    press: key => page.keyboard.press(key),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    setViewport: (width, height) => page.setViewportSize({ width, height }),
    screenshot: path => page.screenshot({ path }),
    errors: () => errors,
    close: () => page.close(),
  };
}

export async function launchChromium(launchOptions) {
  const browser = await chromium.launch(launchOptions);
  return {
    newWindow: async ({ width, height }) => playwrightWindow(await browser.newPage({ viewport: { width, height } })),
    close: () => browser.close(),
  };
}
