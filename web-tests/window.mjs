// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page as a user meets it, through a window driver that each
// engine implements (engines/): goto(url), click(selector), type(text),
// press(key, as "Alt+n"), evaluate(fn, arg) and errors(). Controls are found
// by their names on the form.
import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';

export const pageUrl = pathToFileURL(resolve('build-web/rsa-chiffrierverfahren.html')).href;

export const byName = name => `[data-name="${name}"]`;
export const shownText = (window_, name) =>
  window_.evaluate(found => document.querySelector(found).textContent, byName(name));
export const shownValue = (window_, name) =>
  window_.evaluate(found => document.querySelector(found).value, byName(name));
export const focusedName = window_ => window_.evaluate(() => document.activeElement.dataset.name ?? null);
export const clickControl = (window_, name) => window_.click(byName(name));
// The failure box's text while it is open, otherwise null.
export const failureShown = window_ => window_.evaluate(() =>
  document.getElementById('failure').open ? document.getElementById('failure-text').textContent : null);
export const selectedTab = window_ => window_.evaluate(() =>
  document.querySelector('[role=tab][aria-selected=true]').textContent);

// What decides the next step, as the window shows it: the buttons that take a click, the failure box's text
// (null while it is closed) and the D field's four positions.
export const windowState = window_ => window_.evaluate(() => ({
  enabledButtons: Array.from(document.querySelectorAll('button[data-name]'))
    .filter(button => !button.disabled).map(button => button.dataset.name),
  failureBox: document.getElementById('failure').open ? document.getElementById('failure-text').textContent : null,
  dField: document.querySelector('[data-name="edtD2"]')?.value ?? null,
}));

// Why the selector's element of that index takes no click now, or null when it does.
function clickRefusal([selector, index]) {
  const target = document.querySelectorAll(selector)[index];
  if (!target) return 'there is none';
  if (target.disabled || target.closest('[data-disabled]')) return 'disabled';
  if (!target.checkVisibility({ visibilityProperty: true })) return 'hidden';
  if (document.getElementById('failure').open && !target.closest('#failure')) return 'under the failure box';
  return null;
}

// The window driver whose clicks and taps fail at once, with what the window shows, where the target takes
// no click, instead of waiting until the test's time is up for a step that will not come.
export function failingFast(window_) {
  const checked = action => async (selector, index = 0) => {
    const refusal = await window_.evaluate(clickRefusal, [selector, index]);
    if (refusal !== null) {
      const { enabledButtons, failureBox, dField } = await windowState(window_);
      const shown = [['enabled buttons', enabledButtons], ['failure box', failureBox], ['D field', dField]]
        .map(([what, value]) => `${what} ${JSON.stringify(value)}`).join(', ');
      throw new Error(`${selector}${index ? ` (${index + 1}.)` : ''} takes no click, ${refusal}; the window shows ${shown}`);
    }
    return action(selector, index);
  };
  return { ...window_, click: checked(window_.click), ...(window_.tap && { tap: checked(window_.tap) }) };
}

export async function openWindow(window_, url = pageUrl) {
  await window_.goto(url);
  await window_.evaluate(found => new Promise(done => {
    const check = () => (document.querySelector(found) ? done() : setTimeout(check, 20));
    check();
  }), byName('Form1'));
}

// The key as shown: p, q, n, E and D.
export async function shownKey(window_) {
  const key = {};
  for (const part of ['p', 'q', 'n', 'E', 'D']) key[part] = Number((await shownText(window_, `lbl${part}`)).trim());
  return key;
}

// The key step, contact, a typed text and the four sender steps; returns D as shown.
export async function sendText(window_, text) {
  await clickControl(window_, 'btn_pqEn');
  const d = (await shownText(window_, 'lblD')).trim();
  await clickControl(window_, 'btn_Kontakt');
  await clickControl(window_, 'memo_Klartext');
  await window_.type(text);
  for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden'])
    await clickControl(window_, step);
  return d;
}

// The receiver's steps: D typed into its field, then decrypt and decode.
export async function receiveText(window_, d) {
  await clickControl(window_, 'edtD2');
  await window_.type(d);
  await clickControl(window_, 'btn_Entschlusseln');
  await clickControl(window_, 'btn_Klartext');
}

// Text input as the browser hands it over without a key, as an on-screen
// keyboard or a paste sends it to the focused text field: a beforeinput event with the text as data or
// on a data transfer (set on the event itself, as WebKit leaves out one given
// to the constructor); unless the page cancels it, the browser's own edit of
// the focused field's selection and an input event. Some edits the page
// cannot cancel (cancelable false).
export function sendInput(window_, inputType, { data = null, transfer = null, cancelable = true } = {}) {
  return window_.evaluate(([type, text, transferred, mayCancel]) => {
    const field = document.activeElement;
    // Only a text field takes text.
    if (typeof field.setRangeText !== 'function') return;
    const init = { inputType: type, data: text, bubbles: true };
    const before = new InputEvent('beforeinput', { ...init, cancelable: mayCancel });
    if (transferred !== null) {
      const dataTransfer = new DataTransfer();
      dataTransfer.setData('text/plain', transferred);
      Object.defineProperty(before, 'dataTransfer', { value: dataTransfer });
    }
    if (!field.dispatchEvent(before)) return;
    const start = type === 'deleteContentBackward' && field.selectionStart === field.selectionEnd
      ? Math.max(0, field.selectionStart - 1) : field.selectionStart;
    field.setRangeText(text ?? transferred ?? '', start, field.selectionEnd, 'end');
    field.dispatchEvent(new InputEvent('input', init));
  }, [inputType, data, transfer, cancelable]);
}

// Pastes the text into the focused field as the browser does on Ctrl+V.
export const paste = (window_, text) => sendInput(window_, 'insertFromPaste', { transfer: text });

// A control of a Playwright page, for the tests that only Chromium runs.
export const control = (page, name) => page.locator(byName(name));
