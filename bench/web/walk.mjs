// SPDX-License-Identifier: GPL-3.0-or-later
// Walk-throughs of the window at their heaviest, each step timed inside the
// page and checked for its result.
import { pageUrl, viewport } from './page.mjs';

// The program's alphabet in the order of its codes (alphabet/decimal_alphabet.cpp)
// and "#", which it has no code for: 400 characters of it give 400 blocks with
// every value a text can give, 86 distinct cipher values to decrypt. The walk
// that checks the steps fails when the alphabet and this line part.
const symbols = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;?&"-/$%=()!+ÄÖÜäöü#';
export const fullText = symbols.repeat(Math.ceil(400 / symbols.length)).slice(0, 400);
const heaviestD = '9999';

// Inside the page: waits until a frame has been painted, then sends the
// events a mouse click on the control brings, each to the control. The press
// (pointer and mouse down, the focus the browser then gives the control,
// pointer and mouse up) comes while the user still holds the button; the
// step is the click, which comes on release. Each part is timed from its
// first event to the end of the style and layout it caused, forced by
// reading the layout. Marks "timed" bound the step in a trace.
async function clickInPage(name) {
  await new Promise(done => requestAnimationFrame(() => setTimeout(done, 0)));
  const element = document.querySelector(`[data-name="${name}"]`);
  const box = element.getBoundingClientRect();
  const at = { bubbles: true, cancelable: true, composed: true, view: window, button: 0, detail: 1,
               clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
  const pointer = { ...at, pointerId: 1, pointerType: 'mouse', isPrimary: true };
  const start = performance.now();
  element.dispatchEvent(new PointerEvent('pointerdown', { ...pointer, buttons: 1 }));
  if (element.dispatchEvent(new MouseEvent('mousedown', { ...at, buttons: 1 }))) element.focus();
  element.dispatchEvent(new PointerEvent('pointerup', pointer));
  element.dispatchEvent(new MouseEvent('mouseup', at));
  document.body.getBoundingClientRect();
  const pressed = performance.now();
  performance.mark('timed');
  const clicked = performance.now();
  element.dispatchEvent(new MouseEvent('click', at));
  document.body.getBoundingClientRect();
  const end = performance.now();
  performance.mark('timed');
  return { press: pressed - start, step: end - clicked };
}

// Inside the page: Ctrl+V into the focused control as the browser sends it,
// the text on the clipboard event and on the input event, timed from the key
// press to the end of the layout. It has no press before it.
async function pasteInPage(text) {
  await new Promise(done => requestAnimationFrame(() => setTimeout(done, 0)));
  const element = document.activeElement;
  const transfer = new DataTransfer();
  transfer.setData('text/plain', text);
  const key = { key: 'v', code: 'KeyV', ctrlKey: true, bubbles: true, cancelable: true, composed: true };
  performance.mark('timed');
  const start = performance.now();
  element.dispatchEvent(new KeyboardEvent('keydown', key));
  element.dispatchEvent(new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true, cancelable: true, composed: true }));
  element.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertFromPaste', dataTransfer: transfer,
                                                        bubbles: true, cancelable: true, composed: true }));
  element.dispatchEvent(new KeyboardEvent('keyup', key));
  document.body.getBoundingClientRect();
  const end = performance.now();
  performance.mark('timed');
  return { step: end - start };
}

// What the page shows, read after each step to check that it did its work.
function shownInPage() {
  const named = name => document.querySelector(`[data-name="${name}"]`);
  const count = name => named(name).textContent.trim().split(/\s+/).filter(Boolean).length;
  const tabs = Array.from(document.querySelectorAll('.tabs > button'));
  return {
    failure: document.getElementById('failure').open,
    page: tabs.findIndex(tab => tab.getAttribute('aria-selected') === 'true'),
    focused: document.activeElement ? document.activeElement.dataset.name : undefined,
    d: named('lblD').textContent.trim(),
    memo: named('memo_Klartext').value,
    counter: named('lblzaehler').textContent.trim(),
    chain: named('lblCode').textContent.trim(),
    blocks: count('lblBlock'),
    cipher: count('lblCiffre'),
    received: count('stx_Blocke'),
    field: named('edtD2').value,
    decrypted: count('lblDechiffre'),
    decoded: named('mem_Klartext2').value,
  };
}

// The steps of a walk-through in order: the action and what it must have
// shown. The pages: 0 the key, 1 the sender, 2 the receiver.
const walkSteps = [
  { step: 'key', name: 'btn_pqEn', done: (s) => /^\d+$/.test(s.d) },
  { step: 'contact', name: 'btn_Kontakt', done: (s) => s.page === 1 && s.focused === 'memo_Klartext' },
  { step: 'paste 400 characters', paste: true, done: (s, text) => s.memo === text && s.counter === '400' },
  { step: 'encode', name: 'btn_Dezimalblock', done: (s) => /^\d{800}$/.test(s.chain) },
  { step: 'split', name: 'btn_Teilen', done: (s) => s.blocks === 400 },
  { step: 'encrypt', name: 'btn_Verschlusseln', done: (s) => s.cipher === 400 },
  { step: 'send', name: 'btn_Senden', done: (s) => s.received === 400 && s.page === 2 },
  { step: 'enter D', typeD: true, done: (s, text, d) => s.field.trim() === d },
  { step: 'decrypt', name: 'btn_Entschlusseln', done: (s) => s.decrypted === 400 },
  { step: 'decode', name: 'btn_Klartext', done: (s) => s.decoded.length === 400 },
];
const resetStep = { step: '"&Neu" after a whole walk-through', name: 'btnNeu',
                    done: (s) => s.page === 0 && s.d === '' && s.memo === '' && s.chain === '' && s.decoded === '' };

// One action, checked; returns its times, or undefined for the untimed typing of D.
async function perform(page, action, text, d) {
  let time;
  if (action.typeD) {
    // Typed as a user types it, through the keyboard; not one of the timed steps.
    await page.locator('[data-name="edtD2"]').click();
    await page.keyboard.type(d);
  } else if (action.paste) {
    time = await page.evaluate(pasteInPage, text);
  } else {
    time = await page.evaluate(clickInPage, action.name);
  }
  const shown = await page.evaluate(shownInPage);
  if (shown.failure || !action.done(shown, text, d))
    throw new Error(`the step "${action.step}" did not show its result: ${JSON.stringify(shown).slice(0, 400)}`);
  return time;
}

export async function openWalkPage(browser) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(String(error)));
  await page.goto(pageUrl);
  await page.locator('[data-name="Form1"]').waitFor();
  return { context, page, errors };
}

// A walk-through with the key's own D must bring the text back unchanged.
export async function checkWalk(browser) {
  const { context, page, errors } = await openWalkPage(browser);
  let d = '';
  for (const action of walkSteps) {
    await perform(page, action, fullText, d);
    if (action.step === 'key') d = (await page.evaluate(shownInPage)).d;
  }
  const decoded = (await page.evaluate(shownInPage)).decoded;
  await context.close();
  if (decoded !== fullText || errors.length > 0)
    throw new Error(`the walk-through with D = ${d} does not bring the text back: ${decoded.slice(0, 80)} ${errors}`);
}

// One walk-through with the heaviest D, "&Neu" first unless the page is
// fresh; records each timed action's time under its step.
export async function walkThrough(page, text, times, { fresh }) {
  const actions = fresh ? walkSteps : [resetStep, ...walkSteps];
  for (const action of actions) {
    const time = await perform(page, action, text, heaviestD);
    if (time !== undefined) (times[action.step] ??= []).push(time);
  }
}

// The first walk-through on a fresh page, then walkCount more, each after
// "&Neu" and with the text moved on by one character, as a user's next text
// differs: no list comes back as the one before.
export async function measureWalks(browser, walkCount) {
  const { context, page, errors } = await openWalkPage(browser);
  const first = {};
  const times = {};
  let text = fullText;
  await walkThrough(page, text, first, { fresh: true });
  for (let walk = 0; walk < walkCount; ++walk) {
    text = text.slice(1) + text[0];
    await walkThrough(page, text, times, { fresh: false });
  }
  await context.close();
  if (errors.length > 0) throw new Error(`script errors: ${errors}`);
  return { first, times };
}

