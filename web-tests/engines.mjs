// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines, and scenarios run in each of them: every
// scenario gets a fresh window on the page, from disk and from a web server,
// and the page must raise no script error on the way.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test, expect } from '@playwright/test';
import { launchChromium } from './engines/chromium.mjs';
import { launchFirefox } from './engines/firefox.mjs';
import { launchWebKit } from './engines/webkit.mjs';
import { serveFolder } from './static_server.mjs';
import { failingFast, pageUrl, openWindow } from './window.mjs';

export const engines = {
  Chromium: testInfo => launchChromium(testInfo.project.use.launchOptions),
  'Firefox ESR': () => launchFirefox(),
  WebKit: () => launchWebKit(),
};

export const windowSize = { width: 800, height: 640 };

// Runs each scenario (a function of a window driver, see window.mjs) in each
// named engine, once from disk and once served; `where` narrows the places.
// `file` names another page in build-web, which `open` opens instead of
// waiting for the program's window; a scenario gets the engine's name and
// the page's address.
export function inEachEngine(scenarios, { only = Object.keys(engines), where = ['from disk', 'served'], timeout,
                                          file, open = openWindow } = {}) {
  for (const name of only) {
    test.describe(name, () => {
      let engine;
      let server;
      test.beforeAll(async ({}, testInfo) => {
        server = await serveFolder('build-web');
        engine = await engines[name](testInfo);
      });
      test.afterAll(async () => {
        await engine?.close();
        await server?.close();
      });
      for (const place of where) {
        for (const [title, scenario] of Object.entries(scenarios)) {
          test(`${title} (${place})`, async () => {
            if (timeout !== undefined) test.setTimeout(timeout);
            const window_ = failingFast(await engine.newWindow(windowSize));
            try {
              const url = place === 'served' ? `${server.url}/${file ?? 'rsa-chiffrierverfahren.html'}`
                : file === undefined ? pageUrl : pathToFileURL(resolve('build-web', file)).href;
              await open(window_, url);
              await scenario(window_, name, url);
              expect(await window_.errors()).toEqual([]);
            } finally {
              await window_.close();
            }
          });
        }
      }
    });
  }
}
