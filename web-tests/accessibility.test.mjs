// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology meets: axe-core's rules, and the same names as
// on the desktop.
import { test, expect } from '@playwright/test';
import { createRequire } from 'node:module';
import { openWindow, control, sendText } from './window.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function violations(page) {
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`);
}

test('axe finds nothing at the start', async ({ page }) => {
  await openWindow(page);
  expect(await violations(page)).toEqual([]);
});

test('axe finds nothing after the walk-through', async ({ page }) => {
  await openWindow(page);
  await sendText(page, 'Hallo');
  expect(await violations(page)).toEqual([]);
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
