// SPDX-License-Identifier: GPL-3.0-or-later
// The window on phones and tablets, as Chromium emulates them: the whole
// window on the screen, with nothing to scroll, when the page is loaded and
// after a rotation, the walk-through by taps alone (no Esc, no Alt), typing
// without the page zooming away from the window, and pinch zoom.
import { test, expect } from '@playwright/test';
import { openWindow, control } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';

const screens = [
  ['a phone upright', { width: 390, height: 844 }],
  ['a phone across', { width: 844, height: 390 }],
  ['a tablet upright', { width: 768, height: 1024 }],
  ['a tablet across', { width: 1024, height: 768 }],
];

async function openOn(browser, viewport) {
  const context = await browser.newContext({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
  const page = await context.newPage();
  const window_ = playwrightWindow(page);
  await openWindow(window_);
  return { page, errors: window_.errors() };
}

// The window's edges that lie off the screen: the visual viewport, in the page's pixels.
const edgesOffScreen = page => page.evaluate(() => {
  const shown = document.querySelector('.window').getBoundingClientRect();
  const { offsetLeft, offsetTop, width, height } = visualViewport;
  const slack = 1;
  return [
    shown.left < offsetLeft - slack && 'left', shown.top < offsetTop - slack && 'top',
    shown.right > offsetLeft + width + slack && 'right', shown.bottom > offsetTop + height + slack && 'bottom',
  ].filter(Boolean);
});

// How far the page scrolls, and the visual viewport pans at its scale: the
// offsets reached when asked for the far corner, at most one screen away.
const scrollRange = page => page.evaluate(async () => {
  scrollTo(innerWidth, innerHeight);
  await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
  const reached = { x: scrollX + visualViewport.offsetLeft, y: scrollY + visualViewport.offsetTop };
  scrollTo(0, 0);
  return reached;
});

// The whole walk-through by taps, the text typed as an on-screen keyboard
// types it; a refused D set right by touch: OK in the failure box, the digit
// deleted and D typed. Then "Neu" and the Extra page.
async function walkByTaps(page) {
  const tap = name => control(page, name).tap();
  await tap('btn_pqEn');
  const d = (await control(page, 'lblD').textContent()).trim();
  await tap('btn_Kontakt');
  await tap('memo_Klartext');
  await page.keyboard.type('Hallo Welt!');
  for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) await tap(step);
  await tap('edtD2');
  await page.keyboard.type('1');
  await tap('btn_Entschlusseln');
  const box = page.locator('dialog#failure');
  await box.getByRole('button', { name: 'OK' }).tap();
  await expect(box).not.toBeVisible();
  await expect(control(page, 'edtD2')).toBeFocused();
  await page.keyboard.press('Backspace');
  await page.keyboard.type(d);
  await tap('btn_Entschlusseln');
  await tap('btn_Klartext');
  await expect(control(page, 'mem_Klartext2')).toHaveValue('Hallo Welt!');
  await tap('btnNeu');
  await expect(page.getByRole('tab', { name: 'Empfänger' }).first()).toHaveAttribute('aria-selected', 'true');
  await expect(control(page, 'btn_Kontakt')).toBeDisabled();
  await page.getByRole('tab', { name: 'Extra' }).tap();
  await expect(page.getByRole('tab', { name: 'Extra' })).toHaveAttribute('aria-selected', 'true');
}

for (const [name, viewport] of screens) {
  test(`on ${name} the whole window is shown and the walk-through works by taps`, async ({ browser }) => {
    const { page, errors } = await openOn(browser, viewport);
    expect(await edgesOffScreen(page)).toEqual([]);
    expect(await scrollRange(page)).toEqual({ x: 0, y: 0 });
    await walkByTaps(page);
    expect(await scrollRange(page)).toEqual({ x: 0, y: 0 });
    expect(errors).toEqual([]);
  });
}

test('turned across and back, a phone shows the whole window again', async ({ browser }) => {
  const { page } = await openOn(browser, screens[0][1]);
  for (const [, viewport] of [screens[1], screens[0]]) {
    await page.setViewportSize(viewport);
    await expect.poll(() => edgesOffScreen(page)).toEqual([]);
    expect(await scrollRange(page)).toEqual({ x: 0, y: 0 });
  }
});

// Two fingers moving apart on the screen's middle.
async function pinchOut(page) {
  const devtools = await page.context().newCDPSession(page);
  const fingers = apart => [{ x: 195 - apart, y: 420 }, { x: 195 + apart, y: 420 }];
  await devtools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (let apart = 25; apart <= 150; apart += 5)
    await devtools.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
  await devtools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const scale = page => page.evaluate(() => visualViewport.scale);
const maximumScale = page => page.evaluate(() =>
  document.querySelector('meta[name="viewport"]').content.match(/maximum-scale=([\d.]+)/)?.[1] ?? null);

// Types into the memo on a phone: the page's scale and its maximum then.
async function typeOnPhone(page) {
  await control(page, 'btn_pqEn').tap();
  await control(page, 'btn_Kontakt').tap();
  await control(page, 'memo_Klartext').tap();
  await page.keyboard.type('Hallo');
  return { scale: await scale(page), maximum: await maximumScale(page), edgesOffScreen: await edgesOffScreen(page) };
}

test('on a phone typing keeps the whole window in view, and pinch zoom works while typing', async ({ browser }) => {
  const { page } = await openOn(browser, screens[0][1]);
  const fitted = await scale(page);
  expect(await typeOnPhone(page)).toEqual({ scale: fitted, maximum: null, edgesOffScreen: [] });
  await pinchOut(page);
  await expect.poll(() => scale(page)).toBeGreaterThan(fitted * 1.5);
});

test('in Safari typing holds the page scale, which Safari reads before it would zoom into the field', async ({ browser }) => {
  const { page } = await openOn(browser, screens[0][1]);
  // Safari's gesture events, by which the page knows it.
  await page.addInitScript(() => { window.GestureEvent = class GestureEvent extends UIEvent {}; });
  await page.reload();
  await page.waitForSelector('[data-name="Form1"]');
  const fitted = await scale(page);
  expect(await typeOnPhone(page)).toEqual({ scale: fitted, maximum: String(fitted), edgesOffScreen: [] });
  // Once the focus has left the field, the scale is free again.
  await control(page, 'btn_Dezimalblock').tap();
  expect(await maximumScale(page)).toBeNull();
});
