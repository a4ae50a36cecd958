// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the pages, served so that the engines give their
// clocks finely, the viewport they are shown in, the three engines through the
// browser tests' window drivers, and the summary of a list of figures.
import { execFileSync } from 'node:child_process';
import config from '../../playwright.config.mjs';
import { launchChromium } from '../../web-tests/engines/chromium.mjs';
import { launchFirefox } from '../../web-tests/engines/firefox.mjs';
import { launchWebKit } from '../../web-tests/engines/webkit.mjs';
import { serveFolder } from '../../web-tests/static_server.mjs';

export const viewport = config.use.viewport;

// Serves build-web/ on 127.0.0.1, cross-origin isolated: only then do Firefox
// and WebKit give performance.now() and event time stamps in steps of 20 µs
// instead of 1 ms (Chromium: 5 µs instead of 100 µs). The page needs nothing
// from another origin. Resolves to { url(path), close }.
export async function servePages() {
  const server = await serveFolder('build-web', { 'Cross-Origin-Opener-Policy': 'same-origin',
                                                  'Cross-Origin-Embedder-Policy': 'require-corp' });
  return { url: path => `${server.url}/${path}`, close: server.close };
}
export const pagePath = 'rsa-chiffrierverfahren.html';

// Each engine by its name on the command line: its name in the tables and its launch.
export const engines = {
  chromium: { title: 'Chromium', launch: () => launchChromium(config.use.launchOptions) },
  firefox: { title: 'Firefox ESR', launch: launchFirefox },
  webkit: { title: 'WebKit', launch: launchWebKit },
};

// Median, and 10th and 90th percentile (nearest rank), of a list of figures.
export function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = q => sorted[Math.round(q * (sorted.length - 1))];
  return { median: (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2, p10: at(0.1), p90: at(0.9) };
}

// Brings the window's page to the front where its engine shows pages as tabs
// of one browser window (Firefox): a tab behind it paints no frames.
export async function toFront(window_) {
  if (await window_.evaluate(() => document.hidden)) await window_.page.bringToFront();
}

// A second window beside `first`. WebKitWebDriver drives one browser at a
// time: there the second is another window of the first's browser, and each
// call to either switches to its window first.
export async function openSecondWindow(engine, first) {
  if (!first.driver) return { first, second: await engine.newWindow(viewport) };
  const { driver } = first;
  const firstHandle = await driver.getWindowHandle();
  await driver.switchTo().newWindow('window');
  const secondHandle = await driver.getWindowHandle();
  const switching = handle => Object.fromEntries(Object.entries(first).map(([key, value]) => [key,
    typeof value === 'function' ? async (...args) => { await driver.switchTo().window(handle); return value(...args); } : value]));
  const second = switching(secondHandle);
  // The second window closes alone; closing the first quits the browser.
  second.close = async () => {
    await driver.switchTo().window(secondHandle);
    await driver.close();
    await driver.switchTo().window(firstHandle);
  };
  await second.setViewport(viewport.width, viewport.height);
  return { first: switching(firstHandle), second };
}

export function loadAverage() {
  return execFileSync('uptime', { encoding: 'utf8' }).trim().replace(/^.*load average: /, '');
}

// Waits until the page's `probe` returns something other than null.
export async function waitInPage(window_, probe, what, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const found = await window_.evaluate(probe);
    if (found !== null && found !== undefined) return found;
    if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${what}`);
    await new Promise(done => setTimeout(done, 50));
  }
}
