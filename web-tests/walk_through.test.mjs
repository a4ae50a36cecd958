// SPDX-License-Identifier: GPL-3.0-or-later
// The walk-through in each engine, as a user clicks and types it: every list
// against values worked out from the shown key, a wrong D, and the masked
// edit's refusal of an incomplete D.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { expectedLists } from './rsa_reference.mjs';
import {
  byName, clickControl, failureShown, focusedName, receiveText, selectedTab, sendText, shownKey, shownText, shownValue,
} from './window.mjs';

const text = 'Hallo Welt! RSA.';

async function shownLists(window_) {
  const lists = {};
  for (const name of ['lblCode', 'lblBlock', 'lblCiffre', 'stx_Blocke', 'lblDechiffre'])
    lists[name] = await shownText(window_, name);
  return lists;
}

inEachEngine({
  'every list follows from the shown key, and the text comes back with the right D': async window_ => {
    expect(await window_.evaluate(() => document.title)).toBe('RSA Chiffrierverfahren');
    const d = await sendText(window_, text);
    const key = await shownKey(window_);
    expect(key.n).toBe(key.p * key.q);
    expect(key.E * key.D % ((key.p - 1) * (key.q - 1))).toBe(1);
    await receiveText(window_, d);
    expect(await shownLists(window_)).toEqual(expectedLists(text, key, key.D));
    expect(await shownValue(window_, 'mem_Klartext2')).toBe(text);
  },

  'a wrong D decrypts the blocks with it, to another text': async window_ => {
    const d = await sendText(window_, text);
    // Two digits, as the field requires.
    const wrong = d === '13' ? 17 : 13;
    await receiveText(window_, String(wrong));
    expect(await shownText(window_, 'lblDechiffre'))
      .toBe(expectedLists(text, await shownKey(window_), wrong).lblDechiffre);
    expect(await shownValue(window_, 'mem_Klartext2')).not.toBe(text);
  },

  'the masked edit refuses to let go of one digit, and Esc restores it': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('1');
    await clickControl(window_, 'btn_Entschlusseln');
    expect(await failureShown(window_))
      .toBe('Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.');
    expect(await window_.evaluate(() => document.getElementById('failure-title').textContent))
      .toBe('rsa-chiffrierverfahren');
    expect(await shownText(window_, 'lblDechiffre')).toBe('');
    await window_.click('dialog#failure button');
    expect(await failureShown(window_)).toBeNull();
    expect(await focusedName(window_)).toBe('edtD2');
    await window_.press('Escape');
    expect(await shownValue(window_, 'edtD2')).toBe('    ');
    // With the change undone the focus may leave: the sender's page comes up.
    await window_.click('[role=tab]', 1);
    expect(await failureShown(window_)).toBeNull();
    expect(await selectedTab(window_)).toBe('Absender');
  },

  'a press beside the controls leaves the field its focus and its refused change, without a box': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('7');
    const captions = ['gbx_Schritt3', 'gbx_Livestream2'].map(name => `${byName(name)} > .caption`);
    for (const beside of [byName('stx_Blocke'), ...captions]) {
      await window_.click(beside);
      expect(await failureShown(window_)).toBeNull();
      expect(await focusedName(window_)).toBe('edtD2');
    }
    await clickControl(window_, 'btn_Entschlusseln');
    expect(await failureShown(window_))
      .toBe('Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.');
    await window_.click('dialog#failure button');
    expect(await shownText(window_, 'lblDechiffre')).toBe('');
  },

  // A step that leaves the next button without a click fails the test at once, with what the window shows.
  'a click on a disabled button fails at once and tells what the window shows': async window_ => {
    await expect(clickControl(window_, 'btn_Kontakt')).rejects.toThrow('[data-name="btn_Kontakt"] takes no click, '
      + 'disabled; the window shows enabled buttons ["btn_pqEn","btnNeu"], failure box null, D field "    "');
  },

  'a click under the failure box fails at once and tells what the window shows': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('1');
    await clickControl(window_, 'btn_Entschlusseln');
    await expect(clickControl(window_, 'btn_Entschlusseln')).rejects.toThrow('[data-name="btn_Entschlusseln"] takes '
      + 'no click, under the failure box; the window shows enabled buttons ["btn_Entschlusseln","btnNeu"], failure box '
      + '"Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.", D field "1   "');
  },

  'the focus coming back from another browser window is no move into the field': async window_ => {
    await sendText(window_, 'Abc');
    await clickControl(window_, 'edtD2');
    await window_.type('12');
    // The browser window loses the focus and gets it back, as switching windows does.
    await window_.evaluate(() => {
      const field = document.activeElement;
      field.blur();
      field.focus();
    });
    await window_.type('3');
    await window_.press('Escape');
    expect(await shownValue(window_, 'edtD2')).toBe('    ');
  },
});
