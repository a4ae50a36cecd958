// SPDX-License-Identifier: GPL-3.0-or-later
// The window from the keyboard alone in each engine, and "&Neu" at any point.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { focusedName, selectedTab, sendText, shownText, shownValue } from './window.mjs';

inEachEngine({
  'the whole walk-through works from the keyboard alone': async window_ => {
    const press = async (name) => {
      expect(await focusedName(window_)).toBe(name);
      await window_.press('Enter');
    };
    // From the tab row, Tab reaches the key button first.
    await window_.evaluate(() => document.querySelector('[role=tab]').focus());
    await window_.press('Tab');
    await press('btn_pqEn');
    const d = (await shownText(window_, 'lblD')).trim();
    await window_.press('Tab');
    await press('btn_Kontakt');
    expect(await focusedName(window_)).toBe('memo_Klartext');
    await window_.type('Tastatur');
    for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) {
      await window_.press('Tab');
      await press(step);
    }
    expect(await focusedName(window_)).toBe('edtD2');
    await window_.type(d);
    await window_.press('Tab');
    await press('btn_Entschlusseln');
    await window_.press('Tab');
    await press('btn_Klartext');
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
});
