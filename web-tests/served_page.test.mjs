// SPDX-License-Identifier: GPL-3.0-or-later
// The page handed out by a plain web server runs as from disk and asks that
// server for nothing but itself, so it needs no network.
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText, receiveText } from './window.mjs';
import { serveFolder } from './static_server.mjs';

test('served over http, the text comes back with the right D', async ({ page }) => {
  const server = await serveFolder('build-web');
  try {
    const requests = [];
    page.on('request', request => requests.push(request.url()));
    const url = `${server.url}/rsa-chiffrierverfahren.html`;
    const errors = await openWindow(page, url);
    await expect(page).toHaveTitle('RSA Chiffrierverfahren');
    const d = await sendText(page, 'Hallo Welt! RSA.');
    await receiveText(page, d);
    await expect(control(page, 'mem_Klartext2')).toHaveValue('Hallo Welt! RSA.');
    expect(errors).toEqual([]);
    expect(requests.filter(asked => !asked.startsWith('data:'))).toEqual([url]);
  } finally {
    await server.close();
  }
});
