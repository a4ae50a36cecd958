// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone, and "&Neu" at any point.
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText } from './window.mjs';

test('the whole walk-through works from the keyboard alone', async ({ page }) => {
  await openWindow(page);
  const press = async (name) => {
    await expect(control(page, name)).toBeFocused();
    await page.keyboard.press('Enter');
  };
  // From the tab row, Tab reaches the key button first.
  await page.getByRole('tab', { name: 'Empfänger' }).first().focus();
  await page.keyboard.press('Tab');
  await press('btn_pqEn');
  const d = (await control(page, 'lblD').textContent()).trim();
  await page.keyboard.press('Tab');
  await press('btn_Kontakt');
  await expect(control(page, 'memo_Klartext')).toBeFocused();
  await page.keyboard.type('Tastatur');
  for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) {
    await page.keyboard.press('Tab');
    await press(step);
  }
  await expect(control(page, 'edtD2')).toBeFocused();
  await page.keyboard.type(d);
  await page.keyboard.press('Tab');
  await press('btn_Entschlusseln');
  await page.keyboard.press('Tab');
  await press('btn_Klartext');
  await expect(control(page, 'mem_Klartext2')).toHaveValue('Tastatur');
});

test('Alt+N starts again mid-walk, Alt+E shows the Extra page', async ({ page }) => {
  await openWindow(page);
  await sendText(page, 'Mitten drin');
  await page.keyboard.press('Alt+n');
  await expect(page.getByRole('tab', { name: 'Empfänger' }).first()).toHaveAttribute('aria-selected', 'true');
  await expect(control(page, 'memo_Klartext')).toHaveValue('');
  await expect(control(page, 'btn_Kontakt')).toBeDisabled();
  await page.keyboard.press('Alt+e');
  await expect(page.getByRole('tab', { name: 'Extra' })).toHaveAttribute('aria-selected', 'true');
});
