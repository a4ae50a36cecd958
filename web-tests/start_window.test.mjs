// SPDX-License-Identifier: GPL-3.0-or-later
// The window the page shows while its program starts: what the user does to
// it meanwhile (presses, clicks, keys) is done to the program's window when
// that takes its place, and the program's window looks as the standing one.
// The program is held before it starts, to make that time as long as a slow
// machine's.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test, expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { playwrightWindow } from './engines/chromium.mjs';
import { byName, openWindow } from './window.mjs';

const heldFile = 'start-held/rsa-chiffrierverfahren.html';

// The page with its program held once its WebAssembly is in, until startProgram() is called.
test.beforeAll(() => {
  const page = readFileSync('build-web/rsa-chiffrierverfahren.html', 'utf8');
  const shown = '  showStartWindow();\n</script>\n';
  if (!page.includes(shown)) throw new Error('the page shows no window while its program starts');
  const hold = '<script>\n  const instantiateUnheld = Module.instantiateWasm;\n'
    + '  Module.instantiateWasm = (imports, receive) => instantiateUnheld(imports, instance => {\n'
    + '    window.startProgram = () => receive(instance);\n  });\n</script>\n';
  mkdirSync('build-web/start-held', { recursive: true });
  writeFileSync(`build-web/${heldFile}`, page.replace(shown, shown + hold));
});

// Opens the held page once the standing window is shown and the program waits.
async function openHeld(window_, url) {
  await window_.goto(url);
  await window_.evaluate(() => new Promise(done => {
    const check = () => {
      const shown = document.getElementById('start-window')?.hidden === false;
      return shown && typeof window.startProgram === 'function' ? done() : setTimeout(check, 20);
    };
    check();
  }));
}

// Lets the program start and waits for its window.
async function startProgram(window_) {
  await window_.evaluate(() => new Promise(done => {
    window.startProgram();
    const check = () => (document.querySelector('[data-name="Form1"]') ? done() : setTimeout(check, 20));
    check();
  }));
}

// What the window shows of the user's doings: the focus, the page in front,
// whether a key is made (its numbers are random) and the fields' texts.
const windowState = window_ => window_.evaluate(() => ({
  focused: document.activeElement === document.body ? 'page'
    : document.activeElement.dataset.name ?? document.activeElement.textContent,
  page: document.querySelector('[role=tab][aria-selected=true]').textContent,
  keyMade: document.querySelector('[data-name="lblD"]').textContent.trim() !== '',
  fields: Array.from(document.querySelectorAll('input, textarea'), field => `${field.dataset.name}: ${field.value}`),
}));

// What the user does while the program starts, by the selectors of the
// program's window; on the standing window they are found inside it.
const cases = {
  'a click on the key button makes the key': [['click', byName('btn_pqEn')]],
  'a click on a tab brings its page': [['click', '[role=tab]', 1]],
  'an accelerator, Tab and keys reach the field the window\'s order gives':
    [['press', 'Alt+e'], ['press', 'Tab'], ['press', 'Tab'], ['type', 'Hallo'], ['press', 'Backspace']],
};

async function act(window_, actions, within = '') {
  for (const [action, what, index] of actions)
    await (action === 'click' ? window_.click(`${within}${what}`, index) : window_[action](what));
}

// Each case twice: on the standing window while the program is held, and on
// the program's window after its start; both end the same, and not at the start.
inEachEngine(Object.fromEntries(Object.entries(cases).map(([title, actions]) => [title, async (window_, engine, url) => {
  const start = await windowState(window_);
  await act(window_, actions, '#start-window ');
  expect(await windowState(window_)).toEqual(start);
  await startProgram(window_);
  expect(await window_.evaluate(() => document.getElementById('start-window'))).toBe(null);
  const held = await windowState(window_);
  expect(held).not.toEqual(start);
  await openWindow(window_, url.replace(heldFile, 'rsa-chiffrierverfahren.html'));
  await act(window_, actions);
  expect(held).toEqual(await windowState(window_));
}])), { file: heldFile, open: openHeld });

// The program's window looks as the one that stood in for it.
test('the program\'s window takes the place of the standing one without a visible change', async ({ page }) => {
  const window_ = playwrightWindow(page);
  await openHeld(window_, pathToFileURL(resolve('build-web', heldFile)).href);
  const standingShot = await page.screenshot({ caret: 'hide' });
  await startProgram(window_);
  expect(await page.screenshot({ caret: 'hide' })).toEqual(standingShot);
});
