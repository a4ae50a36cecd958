// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded, replayable random user in each engine: clicks, keys, pastes and
// input events in any order, with the window's rules checked after every
// action. Seeds and actions come from RSA_WEB_RANDOM_SEEDS and
// RSA_WEB_RANDOM_ACTIONS (by default three seeds of 1000 actions in
// Chromium, one of 300 in the other engines); RSA_WEB_RANDOM_SEED replays
// one seed, RSA_WEB_RANDOM_ENGINES names the engines, comma-separated.
import { expect } from '@playwright/test';
import { engines, inEachEngine } from './engines.mjs';
import { failureShown, sendInput, paste } from './window.mjs';

const { env } = process;
const firstEngine = 'Chromium';
const actionsIn = engine => Number(env.RSA_WEB_RANDOM_ACTIONS ?? (engine === firstEngine ? 1000 : 300));
const seedsIn = engine => (env.RSA_WEB_RANDOM_SEED !== undefined
  ? [Number(env.RSA_WEB_RANDOM_SEED)]
  : Array.from({ length: Number(env.RSA_WEB_RANDOM_SEEDS ?? (engine === firstEngine ? 3 : 1)) }, (_, i) => i + 1));
const chosenEngines = env.RSA_WEB_RANDOM_ENGINES?.split(',') ?? Object.keys(engines);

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
const targets = 'button, textarea, input, [role=tab], .label';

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
  return broken;
}

const isShown = (window_, index) => window_.evaluate(([selector, at]) =>
  getComputedStyle(document.querySelectorAll(selector)[at]).visibility === 'visible', [targets, index]);

async function randomUser(window_, engine, seed) {
  const random = generator(seed);
  const pick = list => list[Math.floor(random() * list.length)];
  const targetCount = await window_.evaluate(selector => document.querySelectorAll(selector).length, targets);
  const actions = actionsIn(engine);
  const started = Date.now();
  for (let action = 0; action < actions; ++action) {
    const kind = random();
    if (kind < 0.35) {
      const target = Math.floor(random() * targetCount);
      if (await isShown(window_, target)) await window_.forceClick(targets, target).catch(() => {});
    } else if (kind < 0.6) {
      await window_.type(pick(characters));
    } else if (kind < 0.8) {
      await window_.press(pick(keys));
    } else if (kind < 0.9) {
      const data = Array.from({ length: 1 + Math.floor(random() * 30) }, () => pick(characters)).join('');
      await sendInput(window_, 'insertText', { data });
    } else {
      await paste(window_, Array.from({ length: Math.floor(random() * 500) }, () => pick(characters)).join(''));
    }
    // The test runner keeps every expect as a step; called only on a fault, a long run stays as fast as a short one.
    const broken = await window_.evaluate(brokenRules);
    if (broken.length > 0) expect(broken, `seed ${seed}, action ${action}`).toEqual([]);
    const failure = await failureShown(window_);
    if (failure !== null) {
      if (!/^'.*' ist kein gültiger Integerwert\.$/.test(failure))
        expect(failures, `seed ${seed}, action ${action}`).toContain(failure);
      await window_.press('Enter');
    }
    // Progress for long runs, and the rate.
    if ((action + 1) % 1000 === 0 || action + 1 === actions)
      console.log(`${engine}, seed ${seed}: ${action + 1} actions in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
}

for (const engine of chosenEngines) {
  const seeds = seedsIn(engine);
  inEachEngine(Object.fromEntries(seeds.map(seed => [`random user, seed ${seed}`, (window_) => randomUser(window_, engine, seed)])),
               { only: [engine], where: ['from disk'], timeout: 60000 + actionsIn(engine) * 300 });
}
