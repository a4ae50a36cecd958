// SPDX-License-Identifier: GPL-3.0-or-later
// Text as it reaches the memo and the masked edit in each engine: typed,
// pasted, or as input events without key codes, as a tablet's on-screen
// keyboard sends them.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { clickControl, sendInput, paste, shownText, shownValue } from './window.mjs';

async function openMemo(window_) {
  await clickControl(window_, 'btn_pqEn');
  await clickControl(window_, 'btn_Kontakt');
  await clickControl(window_, 'memo_Klartext');
}

// The Extra page's first edit box, emptied and focused.
async function openEditBox(window_) {
  await window_.press('Alt+e');
  await clickControl(window_, 'Edit1');
  await window_.evaluate(() => document.activeElement.select());
  await sendInput(window_, 'deleteContentBackward');
}

const selectInFocused = (window_, start, end) =>
  window_.evaluate(([from, to]) => document.activeElement.setSelectionRange(from, to), [start, end]);

// Each edit as the on-screen keyboard sends it, with the field's text after it.
const onScreenEdits = {
  memo_Klartext: [
    { input: ['insertText', { data: 'Hallo\u0007 Welt' }], shown: 'Hallo Welt' },
    { select: [6, 10], input: ['insertReplacementText', { transfer: 'Wald' }], shown: 'Hallo Wald' },
    { select: [0, 5], input: ['insertReplacementText', { data: 'Gru\u0308\u00df' }], shown: 'Grüß Wald' },
    { input: ['deleteContentBackward'], shown: 'Grü Wald' },
    { select: [3, 8], input: ['deleteContentBackward'], shown: 'Grü' },
    { input: ['historyUndo'], shown: 'Grü Wald' },
    { input: ['historyRedo'], shown: 'Grü Wald' },
  ],
  edtD2: [
    { input: ['insertText', { data: '1a2' }], shown: '12  ' },
    { input: ['deleteContentBackward'], shown: '1   ' },
    { select: [0, 1], input: ['insertReplacementText', { data: '34' }], shown: '34  ' },
    { select: [1, 2], input: ['insertReplacementText', { transfer: 'x' }], shown: '34  ' },
  ],
};

inEachEngine({
  'the memo takes 400 characters typed and stops there, a line break counting two': async window_ => {
    await openMemo(window_);
    await window_.type('a'.repeat(396) + '\nbcd');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('a'.repeat(396) + '\nbc');
    expect(await shownText(window_, 'lblzaehler')).toBe('400');
    await paste(window_, 'xyz');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('a'.repeat(396) + '\nbc');
  },

  'pasted control characters are dropped, tabs and line breaks kept, past 400 cut': async window_ => {
    await openMemo(window_);
    await paste(window_, 'A\u0007B\tC\u001bD\r\nE\u0000F');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('AB\tCD\nEF');
    await paste(window_, 'g'.repeat(400));
    expect(await shownValue(window_, 'memo_Klartext')).toBe('AB\tCD\nEF' + 'g'.repeat(391));
    expect(await shownText(window_, 'lblzaehler')).toBe('400');
  },

  'characters Windows-1252 cannot hold stay out, composed ones come in': async window_ => {
    await openMemo(window_);
    await paste(window_, 'Gru\u0308\u00df \u4e2d \u20ac');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('Grüß  €');
  },

  'a mark typed after its letter composes with it, in the memo and in an edit box': async window_ => {
    await openMemo(window_);
    await window_.type('Tu');
    await sendInput(window_, 'insertText', { data: '\u0308' });
    await window_.type('r');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('Tür');
    expect(await shownText(window_, 'lblzaehler')).toBe('3');
    await openEditBox(window_);
    await window_.type('Tu');
    await sendInput(window_, 'insertText', { data: '\u0308' });
    await window_.type('r');
    expect(await shownValue(window_, 'Edit1')).toBe('Tür');
  },

  'pasted line and paragraph separators break lines in the memo, an edit box leaves them out': async window_ => {
    await openMemo(window_);
    await paste(window_, 'a\u2028b\u2029c');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('a\nb\nc');
    expect(await shownText(window_, 'lblzaehler')).toBe('7');
    await openEditBox(window_);
    await paste(window_, 'a\u2028b\u2029c\r\nd');
    expect(await shownValue(window_, 'Edit1')).toBe('abcd');
  },

  'an edit box leaves out control characters': async window_ => {
    await openEditBox(window_);
    await paste(window_, 'a\u0007b\u001bc\u0081d\te');
    expect(await shownValue(window_, 'Edit1')).toBe('abcd\te');
  },

  'a key the memo left types nothing after it, and an edit the page cannot cancel keeps to the rules': async window_ => {
    await openMemo(window_);
    await window_.type('ab');
    // As Option with a letter types on a Mac: the key comes first, then its text.
    await window_.evaluate(() => document.activeElement.dispatchEvent(
      new KeyboardEvent('keydown', { key: 'q', altKey: true, bubbles: true, cancelable: true })));
    await sendInput(window_, 'insertText', { data: 'q' });
    expect(await shownValue(window_, 'memo_Klartext')).toBe('ab');
    await sendInput(window_, 'insertText', { data: 'c' });
    expect(await shownValue(window_, 'memo_Klartext')).toBe('abc');
    await sendInput(window_, 'insertText', { data: '\u4e2dd', cancelable: false });
    expect(await shownValue(window_, 'memo_Klartext')).toBe('abcd');
    expect(await shownText(window_, 'lblzaehler')).toBe('4');
  },

  'the cursor stays in view in the memo and in an edit box, as the page moves it': async window_ => {
    const scroll = name => window_.evaluate(found => {
      const field = document.querySelector(found);
      return { top: field.scrollTop, left: field.scrollLeft, bottomGap: field.scrollHeight - field.clientHeight - field.scrollTop,
               rightGap: field.scrollWidth - field.clientWidth - field.scrollLeft };
    }, `[data-name="${name}"]`);
    await openMemo(window_);
    for (let line = 0; line < 12; ++line) {
      await window_.type(`Zeile ${line}`);
      await window_.press('Enter');
    }
    await window_.type('Ende');
    const atTheEnd = await scroll('memo_Klartext');
    expect(atTheEnd.top).toBeGreaterThan(0);
    expect(atTheEnd.bottomGap).toBeLessThan(2);
    await window_.press('Control+Home');
    expect((await scroll('memo_Klartext')).top).toBe(0);
    await openEditBox(window_);
    await window_.type('x'.repeat(60));
    const edited = await scroll('Edit1');
    expect(edited.left).toBeGreaterThan(0);
    expect(edited.rightGap).toBeLessThan(2);
    await window_.press('Home');
    expect((await scroll('Edit1')).left).toBe(0);
  },

  'a selection the browser made is the one the next key replaces': async window_ => {
    await openMemo(window_);
    await window_.type('abcd');
    await selectInFocused(window_, 1, 3);
    await window_.type('x');
    expect(await shownValue(window_, 'memo_Klartext')).toBe('axd');
  },

  'an on-screen keyboard\'s insertions, autocorrections and deletions reach memo and field by their rules': async window_ => {
    await openMemo(window_);
    for (const [field, edits] of Object.entries(onScreenEdits)) {
      if (field === 'edtD2') {
        for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'])
          await clickControl(window_, step);
      }
      await clickControl(window_, field);
      for (const { select, input, shown } of edits) {
        if (select) await selectInFocused(window_, ...select);
        await sendInput(window_, ...input);
        expect(await shownValue(window_, field), `${field}: ${input[0]} ${JSON.stringify(input[1])}`).toBe(shown);
      }
      if (field === 'memo_Klartext') expect(await shownText(window_, 'lblzaehler')).toBe('8');
    }
  },
});
