// SPDX-License-Identifier: GPL-3.0-or-later
// Browser zoom at 150 %, as Chromium lays out a 1024 x 768 view then: a
// viewport 1.5 times smaller in CSS pixels, each drawn with 1.5 device
// pixels. The window keeps its size in CSS pixels, so its texts come out 1.5
// times as large, and the page scrolls to the rest of it.
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText, receiveText } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';

test('at 150 % zoom the window is drawn 1.5 times as large and the walk-through reaches every part', async ({ browser }) => {
  const context = await browser.newContext({ viewport: { width: 683, height: 512 }, deviceScaleFactor: 1.5 });
  const page = await context.newPage();
  const window_ = playwrightWindow(page);
  await openWindow(window_);
  const errors = window_.errors();
  const shown = await control(page, 'Form1').boundingBox();
  expect([shown.width, shown.height]).toEqual([701, 589]);
  // Neu lies beyond the view's right edge and the bottom buttons below it: clicks scroll to them.
  await receiveText(window_, await sendText(window_, 'Hallo Welt!'));
  await expect(control(page, 'mem_Klartext2')).toHaveValue('Hallo Welt!');
  await control(page, 'btnNeu').click();
  await expect(control(page, 'btn_Kontakt')).toBeDisabled();
  expect(errors).toEqual([]);
});
