// SPDX-License-Identifier: GPL-3.0-or-later
// The page sets every text in a font it carries, with the desktop's
// whole-pixel advances and line pitch, so that lines break as there.
import { test, expect } from '@playwright/test';
import { openWindow, sendText } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';

test('every text is set in a font the page carries, and every carried font is loaded', async ({ page }) => {
  await openWindow(playwrightWindow(page));
  const fonts = await page.evaluate(() => {
    const bold = weight => weight === 'bold' || Number(weight) >= 600;
    const name = (family, weight) => `${family.split(',')[0].replaceAll('"', '')} ${bold(weight) ? 'bold' : 'normal'}`;
    const carried = Array.from(document.fonts, font => ({ name: name(font.family, font.weight), status: font.status }));
    const used = new Set(Array.from(document.querySelectorAll('.window *, dialog *'), element => {
      const style = getComputedStyle(element);
      return name(style.fontFamily, style.fontWeight);
    }));
    return {
      notLoaded: carried.filter(font => font.status !== 'loaded'),
      notCarried: [...used].filter(font => !carried.some(c => c.name === font)),
    };
  });
  expect(fonts).toEqual({ notLoaded: [], notCarried: [] });
});

test('the chain of digits breaks after 39 digits, its lines 16 pixels apart, as on the desktop', async ({ page }) => {
  const window_ = playwrightWindow(page);
  await openWindow(window_);
  await sendText(window_, 'Hallo Welt! RSA mit kleinen Zahlen: 123.');
  const lines = await page.evaluate(() => {
    const text = document.querySelector('[data-name="lblCode"]').firstChild;
    const range = document.createRange();
    const tops = Array.from(text.data, (_, at) => {
      range.setStart(text, at);
      range.setEnd(text, at + 1);
      return range.getBoundingClientRect().top;
    });
    const lineTops = [...new Set(tops)];
    return { first: tops.filter(top => top === lineTops[0]).length, pitch: lineTops[1] - lineTops[0] };
  });
  expect(lines).toEqual({ first: 39, pitch: 16 });
});
