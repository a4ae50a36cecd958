// SPDX-License-Identifier: GPL-3.0-or-later
// A tap does what a click does, in WebKit as on an iPad: the walk-through
// by touch, a refusal resolved by tapping OK and typing a valid D, then
// "Neu" and the Extra page.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { expectedLists } from './rsa_reference.mjs';
import { byName, failureShown, focusedName, selectedTab, shownKey, shownText, shownValue } from './window.mjs';

const text = 'Tippen';

inEachEngine({
  'the walk-through by tap, a refusal resolved by tapping OK': async window_ => {
    const tap = name => window_.tap(byName(name));
    await tap('btn_pqEn');
    const key = await shownKey(window_);
    await tap('btn_Kontakt');
    expect(await selectedTab(window_)).toBe('Absender');
    await tap('memo_Klartext');
    await window_.type(text);
    for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) await tap(step);
    await tap('edtD2');
    await window_.type('1');
    await tap('btn_Entschlusseln');
    expect(await failureShown(window_))
      .toBe('Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.');
    await window_.tap('dialog#failure button');
    expect(await failureShown(window_)).toBeNull();
    expect(await focusedName(window_)).toBe('edtD2');
    await window_.press('Backspace');
    await window_.type(String(key.D));
    await tap('btn_Entschlusseln');
    await tap('btn_Klartext');
    expect(await shownText(window_, 'lblDechiffre')).toBe(expectedLists(text, key, key.D).lblDechiffre);
    expect(await shownValue(window_, 'mem_Klartext2')).toBe(text);
    await tap('btnNeu');
    expect(await selectedTab(window_)).toBe('Empfänger');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('');
    await window_.tap('[role=tab]:last-child');
    expect(await selectedTab(window_)).toBe('Extra');
  },
}, { only: ['WebKit'] });
