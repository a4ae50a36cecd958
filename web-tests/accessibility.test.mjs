// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology meets: axe-core's rules, and the same names as
// on the desktop.
import { test, expect } from '@playwright/test';
import { createRequire } from 'node:module';
import { openWindow, control } from './window.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function violations(page) {
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`);
}

// The walk-through step by step, with the failure box on the way; axe looks after each.
const steps = [
  ['the key', page => control(page, 'btn_pqEn').click()],
  ['contact', page => control(page, 'btn_Kontakt').click()],
  ['a typed text', async page => { await control(page, 'memo_Klartext').click(); await page.keyboard.type('Hallo'); }],
  ...['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'].map(step => [step, page => control(page, step).click()]),
  ['the failure box open', async page => {
    await control(page, 'edtD2').click();
    await page.keyboard.type('1');
    await control(page, 'btn_Entschlusseln').click();
    await page.locator('dialog#failure').waitFor();
  }],
  ['the change undone', async page => {
    await page.getByRole('button', { name: 'OK' }).click();
    await page.keyboard.press('Escape');
  }],
  ['decryption and decoding', async page => {
    await page.keyboard.type(await page.evaluate(() => document.querySelector('[data-name="lblD"]').textContent.trim()));
    await control(page, 'btn_Entschlusseln').click();
    await control(page, 'btn_Klartext').click();
  }],
  ['Neu', page => control(page, 'btnNeu').click()],
];

test('axe finds nothing at the start, after every step and with the failure box open', async ({ page }) => {
  await openWindow(page);
  await page.addScriptTag({ path: axePath });
  const found = { 'the start': await violations(page) };
  for (const [state, step] of steps) {
    await step(page);
    found[state] = await violations(page);
  }
  expect(Object.entries(found).filter(([, list]) => list.length > 0)).toEqual([]);
});

test('values are read as on the desktop', async ({ page }) => {
  await openWindow(page);
  await control(page, 'btn_pqEn').click();
  const p = (await control(page, 'lblp').textContent()).trim();
  await expect(control(page, 'lblp')).toHaveAttribute('aria-label', `p: ${p}`);
  await control(page, 'btn_Kontakt').click();
  await control(page, 'memo_Klartext').click();
  await page.keyboard.type('Hallo Welt!');
  await expect(control(page, 'lblzaehler')).toHaveAttribute('aria-label', 'Zeichenzahl: 11');
  await expect(control(page, 'memo_Klartext')).toHaveAttribute('aria-label', 'Klartext');
});
