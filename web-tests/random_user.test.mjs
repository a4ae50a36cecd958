// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded, replayable random user: clicks, keys, pastes and input events in
// any order, with the window's rules checked after every action. Seeds and
// actions come from RSA_WEB_RANDOM_SEEDS (default 3) and
// RSA_WEB_RANDOM_ACTIONS (default 1000); RSA_WEB_RANDOM_SEED replays one seed.
import { test, expect } from '@playwright/test';
import { openWindow } from './window.mjs';

const actions = Number(process.env.RSA_WEB_RANDOM_ACTIONS ?? 1000);
const seeds = process.env.RSA_WEB_RANDOM_SEED !== undefined
  ? [Number(process.env.RSA_WEB_RANDOM_SEED)]
  : Array.from({ length: Number(process.env.RSA_WEB_RANDOM_SEEDS ?? 3) }, (_, i) => i + 1);

// mulberry32: small, fast and the same on every machine.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const characters = [...'0123456789 abcXYZäöüß€&.,\n\t', '\u0007', '\u001b', 'e\u0301', '\u4e2d'];
const keys = ['Tab', 'Shift+Tab', 'Enter', 'Escape', 'Backspace', 'Delete', 'ArrowLeft', 'ArrowRight',
              'Home', 'End', 'Control+Tab', 'Control+Shift+Tab', 'Alt+n', 'Alt+e', 'Control+a', ' '];
const failures = [
  'Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.',
  'Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten.',
];

// The rules the window keeps whatever the user did, read from the page.
function brokenRules() {
  const byName = name => document.querySelector(`[data-name="${name}"]`);
  const text = name => byName(name).textContent;
  const broken = [];
  const memo = byName('memo_Klartext').value;
  const counted = memo.length + (memo.match(/\n/g) || []).length;
  if (counted > 400) broken.push(`the memo holds ${counted} characters`);
  const count = text('lblzaehler');
  if (count !== '' && count !== String(counted)) broken.push(`the count ${count} is not ${counted}`);
  if (/[\x00-\x08\x0b-\x1f\x7f]/.test(memo)) broken.push('the memo holds a control character');
  const d = byName('edtD2').value;
  if (!/^[0-9 ]{4}$/.test(d)) broken.push(`the D field shows "${d}"`);
  const n = Number(text('lbln'));
  for (const list of ['lblCiffre', 'stx_Blocke', 'lblDechiffre']) {
    const values = text(list).trim() === '' ? [] : text(list).trim().split(/\s+/).map(Number);
    if (values.some(value => !Number.isInteger(value) || value < 0 || value >= n))
      broken.push(`${list} holds a value outside 0 to n - 1`);
  }
  if (!/^[0-9]*$/.test(text('lblCode'))) broken.push('the chain holds more than digits');
  const box = document.getElementById('failure');
  return { broken, failure: box.open ? document.getElementById('failure-text').textContent : null };
}

for (const seed of seeds) {
  test(`random user, seed ${seed}`, async ({ page }) => {
    test.setTimeout(60000 + actions * 200);
    const errors = await openWindow(page);
    const random = generator(seed);
    const pick = list => list[Math.floor(random() * list.length)];
    const targets = await page.locator('button, textarea, input, [role=tab], .label').all();
    for (let action = 0; action < actions; ++action) {
      const kind = random();
      if (kind < 0.35) {
        const target = pick(targets);
        if (await target.isVisible()) await target.click({ force: true, timeout: 1000 }).catch(() => {});
      } else if (kind < 0.6) {
        await page.keyboard.type(pick(characters));
      } else if (kind < 0.8) {
        await page.keyboard.press(pick(keys));
      } else if (kind < 0.9) {
        await page.keyboard.insertText(Array.from({ length: 1 + Math.floor(random() * 30) }, () => pick(characters)).join(''));
      } else {
        const pasted = Array.from({ length: Math.floor(random() * 500) }, () => pick(characters)).join('');
        await page.evaluate(data => {
          const transfer = new DataTransfer();
          transfer.setData('text/plain', data);
          document.activeElement.dispatchEvent(new InputEvent('beforeinput', {
            inputType: 'insertFromPaste', dataTransfer: transfer, bubbles: true, cancelable: true }));
        }, pasted);
      }
      const { broken, failure } = await page.evaluate(brokenRules);
      expect(broken, `seed ${seed}, action ${action}`).toEqual([]);
      if (failure !== null) {
        expect(failures.includes(failure) || /^'.*' ist kein gültiger Integerwert\.$/.test(failure),
               `seed ${seed}, action ${action}: ${failure}`).toBe(true);
        await page.keyboard.press('Enter');
      }
    }
    expect(errors).toEqual([]);
  });
}
