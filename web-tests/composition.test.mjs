// SPDX-License-Identifier: GPL-3.0-or-later
// Composed input, as input methods and phone keyboards send it: the browser
// shows the composition while it runs, and at its end every field keeps what
// its rules take of it, as if it had been typed. Chromium's own input-method
// calls drive it; WebKit's order of events is replayed.
import { test, expect } from '@playwright/test';
import { openWindow, control, sendText } from './window.mjs';
import { playwrightWindow } from './engines/chromium.mjs';

// Composes each text in turn through Chromium's input method, as an IME or a
// phone keyboard shows its suggestions; commit ends the composition with its
// text. A phone keyboard takes a word of the field back into a composition:
// the first text then replaces the range [start, end].
async function composeIn(page, texts, commit, [start, end] = []) {
  const devtools = await page.context().newCDPSession(page);
  for (const [index, text] of texts.entries()) {
    const replacing = index === 0 && start !== undefined ? { replacementStart: start, replacementEnd: end } : {};
    await devtools.send('Input.imeSetComposition',
      { text, selectionStart: text.length, selectionEnd: text.length, ...replacing });
  }
  if (commit !== undefined) await devtools.send('Input.insertText', { text: commit });
  await devtools.detach();
}

// WebKit's events around a composition in the focused field, and its changes
// to the field between them: the composition replaces the selection and then
// itself; at the end the composition is deleted, the committed text inserted,
// and its last input comes after compositionend.
async function replayWebKit(page, texts, commit) {
  await page.evaluate(({ texts, commit }) => {
    const field = document.activeElement;
    const fire = (type, init) => field.dispatchEvent(type.startsWith('composition')
      ? new CompositionEvent(type, { bubbles: true, ...init })
      : new InputEvent(type, { bubbles: true, ...init }));
    let start = field.selectionStart;
    let end = field.selectionEnd;
    const replace = text => {
      field.value = field.value.slice(0, start) + text + field.value.slice(end);
      end = start + text.length;
      field.setSelectionRange(end, end);
    };
    fire('compositionstart', { data: field.value.slice(start, end) });
    for (const text of texts) {
      fire('compositionupdate', { data: text });
      fire('beforeinput', { inputType: 'insertCompositionText', data: text, isComposing: true });
      replace(text);
      fire('input', { inputType: 'insertCompositionText', data: text, isComposing: true });
    }
    fire('beforeinput', { inputType: 'deleteCompositionText', isComposing: true });
    replace('');
    fire('input', { inputType: 'deleteCompositionText', isComposing: true });
    if (fire('beforeinput', { inputType: 'insertFromComposition', data: commit, cancelable: true }))
      replace(commit);
    fire('compositionend', { data: commit });
    fire('input', { inputType: 'insertFromComposition', data: commit });
  }, { texts, commit });
}

const dFieldCases = [
  { name: 'a committed digit stands once', texts: ['1'], commit: '1', shown: '1   ', refused: false },
  { name: 'a suggestion taken in stands once', texts: ['1', '12'], commit: '12', shown: '12  ', refused: false },
  { name: 'a full-width digit is refused', texts: ['２'], commit: '２', shown: '    ', refused: true },
  { name: 'a kana is refused', texts: ['か'], commit: 'か', shown: '    ', refused: true },
];

async function openDField(page) {
  const window_ = playwrightWindow(page);
  await openWindow(window_);
  await sendText(window_, 'Abc');
  const field = control(page, 'edtD2');
  await field.click();
  return field;
}

for (const { name, texts, commit, shown, refused } of dFieldCases) {
  test(`D field, composed: ${name}`, async ({ page }) => {
    const field = await openDField(page);
    await composeIn(page, texts, commit);
    await expect(field).toHaveValue(shown);
    if (refused) await expect(field).toHaveClass(/refused/);
    else await expect(field).not.toHaveClass(/refused/);
  });
}

test('D field, composed: a phone keyboard takes its digits back and changes one', async ({ page }) => {
  const field = await openDField(page);
  await page.keyboard.type('12');
  await composeIn(page, ['12', '13'], '13', [0, 2]);
  await expect(field).toHaveValue('13  ');
});

test('D field, WebKit order: a suggestion taken in stands once, a kana is refused', async ({ page }) => {
  const field = await openDField(page);
  await replayWebKit(page, ['1', '12'], '12');
  await expect(field).toHaveValue('12  ');
  await expect(field).not.toHaveClass(/refused/);
  await replayWebKit(page, ['か'], 'か');
  await expect(field).toHaveValue('12  ');
  await expect(field).toHaveClass(/refused/);
});

async function openMemo(page) {
  await openWindow(playwrightWindow(page));
  await control(page, 'btn_pqEn').click();
  await control(page, 'btn_Kontakt').click();
  const memo = control(page, 'memo_Klartext');
  await memo.click();
  return memo;
}

test('memo: a composition runs as shown and ends in what the memo takes', async ({ page }) => {
  const memo = await openMemo(page);
  await page.keyboard.type('Ab');
  await composeIn(page, ['か']);
  await expect(memo).toHaveValue('Abか');
  await composeIn(page, ['かな'], 'かな');
  await expect(memo).toHaveValue('Ab');
  await composeIn(page, ['u', 'ü'], 'üb');
  await expect(memo).toHaveValue('Abüb');
  await expect(control(page, 'lblzaehler')).toHaveText('4');
  await page.keyboard.type(' Hallo');
  await composeIn(page, ['Hallo', 'Hall'], 'Hall', [5, 10]);
  await expect(memo).toHaveValue('Abüb Hall');
});

test('memo: a composition past the limit runs as shown and keeps what fits', async ({ page }) => {
  const memo = await openMemo(page);
  await page.keyboard.insertText('x'.repeat(398));
  await composeIn(page, ['a', 'ab', 'abc']);
  await expect(memo).toHaveValue('x'.repeat(398) + 'abc');
  await composeIn(page, [], 'abc');
  await expect(memo).toHaveValue('x'.repeat(398) + 'ab');
  await expect(control(page, 'lblzaehler')).toHaveText('400');
});

test('memo, WebKit order: the committed text comes in once, in the middle too', async ({ page }) => {
  const memo = await openMemo(page);
  await page.keyboard.type('Ac');
  await page.keyboard.press('ArrowLeft');
  await replayWebKit(page, ['b', 'bü'], 'bü');
  await expect(memo).toHaveValue('Abüc');
  await replayWebKit(page, ['か'], 'か');
  await expect(memo).toHaveValue('Abüc');
  await expect(control(page, 'lblzaehler')).toHaveText('4');
});

test('edit box: a composition runs as shown and ends in what Windows-1252 holds', async ({ page }) => {
  await openWindow(playwrightWindow(page));
  await page.getByRole('tab', { name: 'Extra' }).click();
  const edit = control(page, 'Edit1');
  await edit.click();
  await page.keyboard.press('End');
  const before = await edit.inputValue();
  await composeIn(page, ['か']);
  await expect(edit).toHaveValue(before + 'か');
  await composeIn(page, ['かな'], 'かな');
  await expect(edit).toHaveValue(before);
  await composeIn(page, ['e', 'é'], 'é');
  await expect(edit).toHaveValue(before + 'é');
  await replayWebKit(page, ['か'], 'かé');
  await expect(edit).toHaveValue(before + 'éé');
});
