// SPDX-License-Identifier: GPL-3.0-or-later
// The walk-through in the browser, as a user clicks and types it.
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText, receiveText } from './window.mjs';

test('the text comes back with the right D', async ({ page }) => {
  const errors = await openWindow(page);
  await expect(page).toHaveTitle('RSA Chiffrierverfahren');
  const d = await sendText(page, 'Hallo Welt! RSA.');
  await receiveText(page, d);
  await expect(control(page, 'mem_Klartext2')).toHaveValue('Hallo Welt! RSA.');
  expect(errors).toEqual([]);
});

test('a wrong D decrypts to another text', async ({ page }) => {
  await openWindow(page);
  const d = await sendText(page, 'Hallo Welt! RSA.');
  // Two digits, as the field requires.
  await receiveText(page, d === '13' ? '17' : '13');
  await expect(control(page, 'mem_Klartext2')).not.toHaveValue('Hallo Welt! RSA.');
});

test('the masked edit refuses to let go of one digit, and Esc restores it', async ({ page }) => {
  await openWindow(page);
  await sendText(page, 'Abc');
  const field = control(page, 'edtD2');
  await field.click();
  await page.keyboard.type('1');
  await control(page, 'btn_Entschlusseln').click();
  const box = page.locator('dialog#failure');
  await expect(box).toBeVisible();
  await expect(box).toContainText('Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.');
  await expect(box).toContainText('rsa-chiffrierverfahren');
  await box.getByRole('button', { name: 'OK' }).click();
  await expect(field).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(field).toHaveValue('    ');
  // With the change undone the focus may leave: the sender's page comes up.
  await page.getByRole('tab', { name: 'Absender' }).click();
  await expect(box).not.toBeVisible();
  await expect(page.getByRole('tab', { name: 'Absender' })).toHaveAttribute('aria-selected', 'true');
});
