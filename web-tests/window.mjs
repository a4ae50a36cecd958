// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page as a user meets it: opened from disk or a web server,
// its controls found by their names on the form, script errors collected.
// The steps use only calls that Playwright's and puppeteer's pages share, so
// they drive Firefox too.
import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';

export const pageUrl = pathToFileURL(resolve('build-web/rsa-chiffrierverfahren.html')).href;

const selector = name => `[data-name="${name}"]`;
export const control = (page, name) => page.locator(selector(name));
const shownText = (page, name) =>
  page.evaluate(found => document.querySelector(found).textContent, selector(name));
export const shownValue = (page, name) =>
  page.evaluate(found => document.querySelector(found).value, selector(name));

export async function openWindow(page, url = pageUrl) {
  const errors = [];
  page.on('pageerror', error => errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(url);
  await page.waitForSelector(selector('Form1'));
  return errors;
}

// The key step, contact, a typed text and the four sender steps; returns D as shown.
export async function sendText(page, text) {
  await control(page, 'btn_pqEn').click();
  const d = (await shownText(page, 'lblD')).trim();
  await control(page, 'btn_Kontakt').click();
  await control(page, 'memo_Klartext').click();
  await page.keyboard.type(text);
  for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'])
    await control(page, step).click();
  return d;
}

// The receiver's steps: D typed into its field, then decrypt and decode.
export async function receiveText(page, d) {
  await control(page, 'edtD2').click();
  await page.keyboard.type(d);
  await control(page, 'btn_Entschlusseln').click();
  await control(page, 'btn_Klartext').click();
}
