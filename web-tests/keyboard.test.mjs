// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone in each engine, "&Neu" at any point, the
// keys the controls decide in the D field and on the tab row, and Alt with a
// character as each system reports it.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import {
  byName, clickControl, failureShown, focusedName, paste, selectedTab, sendText, shownText, shownValue,
} from './window.mjs';

// The ways to close the failure box. Esc there closes the box and restores nothing in the field.
const closings = {
  'a click on OK': window_ => window_.click('dialog#failure button'),
  'Enter on OK': window_ => window_.press('Enter'),
  'Space on OK': window_ => window_.press(' '),
  Esc: window_ => window_.press('Escape'),
};

// Closed, the box gives the focus back to the D field at once, with the cursor where the refusal put it:
// a digit typed straight after goes into the first empty position.
const closingTests = Object.fromEntries(Object.entries(closings).map(([closing, close]) => [
  `the refusal's failure box closed by ${closing} gives the D field back its focus and cursor`,
  async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('1');
    await clickControl(window_, 'btn_Entschlusseln');
    expect(await failureShown(window_)).not.toBeNull();
    await close(window_);
    await window_.type('2');
    expect({ box: await failureShown(window_), focus: await focusedName(window_), field: await shownValue(window_, 'edtD2') })
      .toEqual({ box: null, focus: 'edtD2', field: '12  ' });
  },
]));

// Alt with a character as the browser reports it on each system, whether it
// types its character into the memo, and the page it brings to the front, if any: Apple's Option key is the layout's third level ("@" is
// Option+L, "€" Option+E on a German Mac), as AltGr is on Windows, which
// reports it as Ctrl+Alt; elsewhere Alt and a character is an accelerator
// (Alt+N starts again on page 1, Alt+E shows the Extra page) or the system's
// key, and types nothing.
const altKeys = [
  { platform: 'MacIntel', key: '@', code: 'KeyL', altKey: true, typed: true },
  { platform: 'MacIntel', key: '|', code: 'KeyL', altKey: true, shiftKey: true, typed: true },
  { platform: 'MacIntel', key: '€', code: 'KeyE', altKey: true, typed: true },
  { platform: 'iPad', key: '@', code: 'KeyL', altKey: true, typed: true },
  { platform: 'Win32', key: '@', code: 'KeyQ', altKey: true, ctrlKey: true, typed: true },
  { platform: 'Linux x86_64', key: '@', code: 'KeyL', altKey: true, typed: false },
  { platform: 'Win32', key: 'n', code: 'KeyN', altKey: true, typed: false, page: 'Empfänger' },
  { platform: 'Linux x86_64', key: 'e', code: 'KeyE', altKey: true, typed: false, page: 'Extra' },
];

inEachEngine({
  ...closingTests,

  'the whole walk-through works from the keyboard alone': async window_ => {
    const press = async (name) => {
      expect(await focusedName(window_)).toBe(name);
      await window_.press('Enter');
    };
    // A step's button disables itself, which leaves the focus with the window, where a typed
    // digit goes nowhere; Tab from there takes the tabs first, then the page's controls.
    const tabFromWindowTo = async (name) => {
      expect(await focusedName(window_)).toBe(null);
      await window_.press('Tab');
      expect(await window_.evaluate(() => document.activeElement.getAttribute('role'))).toBe('tab');
      await window_.press('Tab');
      expect(await focusedName(window_)).toBe(name);
    };
    // From the tab row, Tab reaches the key button first.
    await window_.evaluate(() => document.querySelector('[role=tab]').focus());
    await window_.press('Tab');
    await press('btn_pqEn');
    const d = (await shownText(window_, 'lblD')).trim();
    await tabFromWindowTo('btn_Kontakt');
    await window_.press('Enter');
    expect(await focusedName(window_)).toBe('memo_Klartext');
    await window_.type('Tastatur');
    await window_.press('Tab');
    await press('btn_Dezimalblock');
    for (const step of ['btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) {
      await tabFromWindowTo(step);
      await window_.press('Enter');
    }
    // The send step moves no focus into the D field.
    await window_.type('5');
    expect(await shownValue(window_, 'edtD2')).toBe('    ');
    await tabFromWindowTo('edtD2');
    await window_.type(d);
    await window_.press('Tab');
    await press('btn_Entschlusseln');
    await tabFromWindowTo('btn_Klartext');
    await window_.press('Enter');
    expect(await shownValue(window_, 'mem_Klartext2')).toBe('Tastatur');
  },

  'Alt+N starts again mid-walk, Alt+E shows the Extra page': async window_ => {
    await sendText(window_, 'Mitten drin');
    await window_.press('Alt+n');
    expect(await selectedTab(window_)).toBe('Empfänger');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('');
    expect(await window_.evaluate(() => document.querySelector('[data-name="btn_Kontakt"]').disabled)).toBe(true);
    await window_.press('Alt+e');
    expect(await selectedTab(window_)).toBe('Extra');
  },

  'Ctrl+Tab with a refused change in D shows the failure box and keeps the page': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('1');
    await window_.press('Control+Tab');
    expect(await failureShown(window_)).not.toBeNull();
    await window_.click('dialog#failure button');
    expect(await selectedTab(window_)).toBe('Empfänger');
    expect(await focusedName(window_)).toBe('edtD2');
    expect(await shownValue(window_, 'edtD2')).toBe('1   ');
  },

  'Ctrl+Backspace in D empties the one position before the cursor; a middle click pastes nothing': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('1234');
    await window_.press('ArrowLeft');
    await window_.press('ArrowLeft');
    await window_.press('Control+Backspace');
    expect(await shownValue(window_, 'edtD2')).toBe('1 34');
    // The paste that follows a press of the middle button, as the browser sends it.
    await window_.evaluate(found => document.querySelector(found)
      .dispatchEvent(new MouseEvent('mousedown', { button: 1, bubbles: true })), byName('edtD2'));
    await paste(window_, '9');
    expect(await shownValue(window_, 'edtD2')).toBe('1 34');
    await paste(window_, '9');
    expect(await shownValue(window_, 'edtD2')).toBe('1934');
  },

  'Option types on Apple\'s systems; Alt and a character elsewhere is an accelerator or types nothing':
  async window_ => {
    await clickControl(window_, 'btn_pqEn');
    await clickControl(window_, 'btn_Kontakt');
    expect(await focusedName(window_)).toBe('memo_Klartext');
    // The drivers have no Option key and no other system's layout: the key comes as that system's browser
    // reports it, to the memo, on a page that takes the browser for one of that system.
    const seen = [];
    for (const key of altKeys.map(({ typed, page, ...reported }) => reported)) {
      const pageBefore = await selectedTab(window_);
      // Typed: the memo took the key's character; the program types it itself, the browser does not.
      const typed = await window_.evaluate(({ platform, ...init }) => {
        Object.defineProperty(navigator, 'platform', { value: platform, configurable: true });
        const memo = document.activeElement;
        const before = memo.value;
        memo.dispatchEvent(new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true }));
        return memo.value === before + init.key;
      }, key);
      const pageAfter = await selectedTab(window_);
      seen.push({ ...key, typed, page: pageAfter === pageBefore ? undefined : pageAfter });
    }
    expect(seen).toEqual(altKeys);
  },

  'the arrows on the tab row stop at the first tab': async window_ => {
    await window_.evaluate(() => document.querySelector('[role=tab]').focus());
    await window_.press('ArrowLeft');
    expect(await selectedTab(window_)).toBe('Empfänger');
    await window_.press('ArrowRight');
    expect(await selectedTab(window_)).toBe('Absender');
  },
});
