// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology meets in each engine: axe-core's rules, best
// practices included, and the same names as on the desktop.
import { expect } from '@playwright/test';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { inEachEngine } from './engines.mjs';
import { byName, clickControl, failureShown, shownText } from './window.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

async function violations(window_) {
  const found = await window_.evaluate(([source, tags]) => {
    if (!window.axe) {
      const script = document.createElement('script');
      script.textContent = source;
      document.head.append(script);
    }
    return window.axe.run(document, { runOnly: { type: 'tag', values: tags } })
      .then(result => result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`));
  }, [axeSource, rules]);
  return found;
}

// The walk-through step by step, with the failure box on the way; axe looks after each.
const steps = [
  ['the key', window_ => clickControl(window_, 'btn_pqEn')],
  ['contact', window_ => clickControl(window_, 'btn_Kontakt')],
  ['a typed text', async window_ => { await clickControl(window_, 'memo_Klartext'); await window_.type('Hallo'); }],
  ...['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'].map(step => [step, window_ => clickControl(window_, step)]),
  ['the failure box open', async window_ => {
    await clickControl(window_, 'edtD2');
    await window_.type('1');
    await clickControl(window_, 'btn_Entschlusseln');
    expect(await failureShown(window_)).not.toBeNull();
  }],
  ['the change undone', async window_ => {
    await window_.click('dialog#failure button');
    await window_.press('Escape');
  }],
  ['decryption and decoding', async window_ => {
    await window_.type((await shownText(window_, 'lblD')).trim());
    await clickControl(window_, 'btn_Entschlusseln');
    await clickControl(window_, 'btn_Klartext');
  }],
  ['Neu', window_ => clickControl(window_, 'btnNeu')],
];

const label = (window_, name) => window_.evaluate(found => document.querySelector(found).getAttribute('aria-label'), byName(name));

inEachEngine({
  'axe finds nothing at the start, after every step and with the failure box open': async window_ => {
    // At an iPad's size: where the window covers three quarters of the
    // viewport, axe takes it for an open modal and passes the page-wide rules.
    await window_.setViewport(768, 1024);
    const found = { 'the start': await violations(window_) };
    for (const [state, step] of steps) {
      await step(window_);
      found[state] = await violations(window_);
    }
    expect(Object.entries(found).filter(([, list]) => list.length > 0)).toEqual([]);
  },

  'the window\'s caption is the page\'s heading, and values are read as on the desktop': async window_ => {
    // The start's failure message, hidden once the page runs, has its own.
    expect(await window_.evaluate(() => Array.from(document.querySelectorAll('h1'))
      .filter(heading => !heading.closest('[hidden]')).map(heading => heading.textContent)))
      .toEqual(['RSA Chiffrierverfahren']);
    await clickControl(window_, 'btn_pqEn');
    const p = (await shownText(window_, 'lblp')).trim();
    expect(await label(window_, 'lblp')).toBe(`p: ${p}`);
    await clickControl(window_, 'btn_Kontakt');
    await clickControl(window_, 'memo_Klartext');
    await window_.type('Hallo Welt!');
    expect(await label(window_, 'lblzaehler')).toBe('Zeichenzahl: 11');
    expect(await label(window_, 'memo_Klartext')).toBe('Klartext');
  },
}, { timeout: 180000 });
