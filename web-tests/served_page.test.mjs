// SPDX-License-Identifier: GPL-3.0-or-later
// The page handed out by a plain web server asks that server for nothing but
// itself, so it needs no network.
import { test, expect } from '@playwright/test';
import { playwrightWindow } from './engines/chromium.mjs';
import { openWindow, receiveText, sendText, shownValue } from './window.mjs';
import { serveFolder } from './static_server.mjs';

test('served over http, the page asks for nothing but itself', async ({ page }) => {
  const server = await serveFolder('build-web');
  try {
    const requests = [];
    page.on('request', request => requests.push(request.url()));
    const url = `${server.url}/rsa-chiffrierverfahren.html`;
    const window_ = playwrightWindow(page);
    await openWindow(window_, url);
    await receiveText(window_, await sendText(window_, 'Hallo Welt! RSA.'));
    expect(await shownValue(window_, 'mem_Klartext2')).toBe('Hallo Welt! RSA.');
    expect(window_.errors()).toEqual([]);
    expect(requests.filter(asked => !asked.startsWith('data:'))).toEqual([url]);
  } finally {
    await server.close();
  }
});
