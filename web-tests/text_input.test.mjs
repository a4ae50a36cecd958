// SPDX-License-Identifier: GPL-3.0-or-later
// Text as it reaches the memo and the masked edit: typed, pasted, or as input
// events without key codes, as a tablet's on-screen keyboard sends them.
import { test, expect } from '@playwright/test';
import { openWindow, control } from './window.mjs';

async function openMemo(page) {
  await openWindow(page);
  await control(page, 'btn_pqEn').click();
  await control(page, 'btn_Kontakt').click();
  const memo = control(page, 'memo_Klartext');
  await memo.click();
  return memo;
}

// Pastes the text as the browser does on Ctrl+V, with the text on the clipboard event.
async function paste(memo, text) {
  await memo.evaluate((element, data) => {
    const transfer = new DataTransfer();
    transfer.setData('text/plain', data);
    element.dispatchEvent(new InputEvent('beforeinput', {
      inputType: 'insertFromPaste', dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, text);
}

test('the memo stops at 400 characters, a line break counting two', async ({ page }) => {
  const memo = await openMemo(page);
  await paste(memo, 'a'.repeat(397) + '\nbcd');
  await expect(memo).toHaveValue('a'.repeat(397) + '\nb');
  await expect(control(page, 'lblzaehler')).toHaveText('400');
  await page.keyboard.type('xyz');
  await expect(memo).toHaveValue('a'.repeat(397) + '\nb');
});

test('pasted control characters are dropped, tabs and line breaks kept', async ({ page }) => {
  const memo = await openMemo(page);
  await paste(memo, 'A\u0007B\tC\u001bD\r\nE\u0000F');
  await expect(memo).toHaveValue('AB\tCD\nEF');
});

test('characters Windows-1252 cannot hold stay out, composed ones come in', async ({ page }) => {
  const memo = await openMemo(page);
  await paste(memo, 'Gru\u0308\u00df \u4e2d \u20ac');
  await expect(memo).toHaveValue('Grüß  €');
});

test('input events without key codes reach memo and field by the same rules', async ({ page }) => {
  const memo = await openMemo(page);
  await page.keyboard.insertText('Hallo\u0007 Welt');
  await expect(memo).toHaveValue('Hallo Welt');
  for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'])
    await control(page, step).click();
  const field = control(page, 'edtD2');
  await field.click();
  await page.keyboard.insertText('1a2');
  await expect(field).toHaveValue('12  ');
});
