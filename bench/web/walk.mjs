// SPDX-License-Identifier: GPL-3.0-or-later
// Walk-throughs of the window at their heaviest on two pages in the same
// state: on the first the program takes each step, timed inside the page; on
// the second the DOM changes it made are replayed as plain JavaScript on the
// same click, timed the same way (the step's floor), then put back, and the
// program takes the step there too, so that both pages go on alike.
import { clickControl, openWindow, paste } from '../../web-tests/window.mjs';
import { installHarness } from './in_page.mjs';
import { openSecondWindow, pagePath, toFront, viewport } from './page.mjs';

// The program's alphabet in the order of its codes (alphabet/decimal_alphabet.cpp)
// and "#", which it has no code for: 400 characters of it give 400 blocks with
// every value a text can give, 86 distinct cipher values to decrypt. The walk
// that checks the steps fails when the alphabet and this line part.
const symbols = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;?&"-/$%=()!+ÄÖÜäöü#';
export const fullText = symbols.repeat(Math.ceil(400 / symbols.length)).slice(0, 400);
const heaviestD = '9999';
// Both pages draw the same keys.
const randomSeed = 20261217;

// The actions of a walk-through in order, and what each must have shown. The
// pages: 0 the key, 1 the sender, 2 the receiver. Only the clicks are timed.
const walkActions = [
  { step: 'key', name: 'btn_pqEn', done: s => /^\d+$/.test(s.d) },
  { step: 'contact', name: 'btn_Kontakt', done: s => s.page === 1 && s.focused === 'memo_Klartext' },
  { paste: true, done: (s, text) => s.memo === text && s.counter === '400' },
  { step: 'encode', name: 'btn_Dezimalblock', done: s => /^\d{800}$/.test(s.chain) },
  { step: 'split', name: 'btn_Teilen', done: s => s.blocks === 400 },
  { step: 'encrypt', name: 'btn_Verschlusseln', done: s => s.cipher === 400 },
  { step: 'send', name: 'btn_Senden', done: s => s.received === 400 && s.page === 2 },
  { typeD: true, done: (s, text, d) => s.field.trim() === d },
  // Its floor also raises the received blocks to D modulo n in the program's WebAssembly.
  { step: 'decrypt, D = 9999', name: 'btn_Entschlusseln', powers: true, done: s => s.decrypted === 400 },
  { step: 'decode', name: 'btn_Klartext', done: s => s.decoded.length === 400 },
];
const resetAction = { step: '"&Neu"', name: 'btnNeu',
                      done: s => s.page === 0 && s.d === '' && s.memo === '' && s.chain === '' && s.decoded === '' };
export const bareClick = 'bare click';
export const stepNames = [bareClick, resetAction.step, ...walkActions.filter(action => action.step).map(action => action.step)];

// The first place where two snapshots of the pages differ, with some context.
function difference(expected, found) {
  let at = 0;
  while (at < expected.length && expected[at] === found[at]) ++at;
  return `at ${at}: "${expected.slice(Math.max(0, at - 60), at + 60)}" against "${found.slice(Math.max(0, at - 60), at + 60)}"`;
}

function checkShown(action, shown, text, d) {
  if (shown.failure || !action.done(shown, text, d))
    throw new Error(`the step "${action.step ?? (action.paste ? 'paste' : 'enter D')}" did not show its result: `
                    + JSON.stringify(shown).slice(0, 400));
}

// How much a step changed: counts of attributes (and of each name), texts,
// child lists and the nodes they took and gave, characters given, field
// values, and a focus move.
function sizeOf(changes) {
  const inserts = changes.children.flatMap(([, , inserted]) => inserted);
  const names = {};
  for (const [, name] of changes.attributes) names[name] = (names[name] ?? 0) + 1;
  return {
    attributes: changes.attributes.length, texts: changes.texts.length, lists: changes.children.length,
    attributeNames: Object.entries(names).sort((a, b) => b[1] - a[1])
                          .map(([name, count]) => (count > 1 ? `${name} ${count}` : name)).join(', '),
    removed: changes.children.reduce((sum, [, removed]) => sum + removed.length, 0), inserted: inserts.length,
    characters: inserts.reduce((sum, [, node]) => sum + (node.text ?? node.html ?? node.comment).length, 0)
                + changes.texts.reduce((sum, [, data]) => sum + data.length, 0)
                + changes.values.reduce((sum, [, value]) => sum + value.length, 0),
    values: changes.values.length, focus: changes.focus !== false,
  };
}

// One timed step on both pages: the program's, then its floor; both pages
// must show the same afterwards, the second page once by the replay and once
// by the program.
async function timedStep(pair, action, text, d) {
  await toFront(pair.program);
  const program = await pair.program.evaluate(name => window.bench.programStep(name), action.name);
  checkShown(action, program.shown, text, d);
  if (!pair.floor) return { program: program.time };
  await toFront(pair.floor);
  const floor = await pair.floor.evaluate(argument => window.bench.floorStep(argument),
                                          [action.name, program.changes, Boolean(action.powers)]);
  if (floor.replayed !== program.snapshot)
    throw new Error(`the replay of "${action.step}" shows another page: ${difference(program.snapshot, floor.replayed)}`);
  if (floor.followed !== program.snapshot)
    throw new Error(`after "${action.step}" the floor's page does not follow: ${difference(program.snapshot, floor.followed)}`);
  return { program: program.time, floor: floor.time, changes: sizeOf(JSON.parse(program.changes)) };
}

// An untimed action on every page of the pair: the paste or D typed into its field.
async function untimedAction(pair, action, text, d) {
  for (const window_ of [pair.program, pair.floor].filter(Boolean)) {
    await toFront(window_);
    if (action.paste) {
      await paste(window_, text);
    } else {
      await clickControl(window_, 'edtD2');
      await window_.type(d);
    }
    checkShown(action, await window_.evaluate(() => window.bench.shown()), text, d);
  }
}

async function openBench(window_, site) {
  await openWindow(window_, site.url(pagePath));
  await window_.evaluate(installHarness);
}

// The program's page and the floor's (none where `withFloor` is false), both
// drawing the same random numbers.
export async function openPair(engine, site, { withFloor = true } = {}) {
  const program = await engine.newWindow(viewport);
  const pair = withFloor ? await openSecondWindow(engine, program).then(({ first, second }) => ({ program: first, floor: second }))
    : { program, floor: null };
  for (const window_ of [pair.program, pair.floor].filter(Boolean)) {
    await openBench(window_, site);
    await window_.evaluate(seed => window.bench.seedRandom(seed), randomSeed);
  }
  return pair;
}

// The floor's window first: in WebKit, closing the program's quits the browser of both.
export async function closePair(pair) {
  for (const window_ of [pair.floor, pair.program].filter(Boolean)) {
    const errors = await window_.errors();
    await window_.close();
    if (errors.length > 0) throw new Error(`script errors: ${errors}`);
  }
}

// One walk-through with the heaviest D, a bare click and "&Neu" first unless
// the page is fresh; records each step's times under its name.
export async function walkThrough(pair, text, times, { fresh }) {
  if (!fresh) {
    const bare = {};
    for (const [side, window_] of Object.entries(pair).filter(([, window_]) => window_)) {
      await toFront(window_);
      bare[side] = await window_.evaluate(name => window.bench.bareClick(name), 'btnNeu');
    }
    (times[bareClick] ??= []).push(bare);
  }
  for (const action of fresh ? walkActions : [resetAction, ...walkActions]) {
    if (action.step) (times[action.step] ??= []).push(await timedStep(pair, action, text, heaviestD));
    else await untimedAction(pair, action, text, heaviestD);
  }
}

// A walk-through with the key's own D must bring the text back unchanged.
export async function checkWalk(engine, site) {
  const window_ = await engine.newWindow(viewport);
  await openBench(window_, site);
  let d = '';
  for (const action of walkActions) {
    if (action.paste) await paste(window_, fullText);
    else if (action.typeD) await clickControl(window_, 'edtD2').then(() => window_.type(d));
    else await window_.evaluate(name => window.bench.programStep(name), action.name);
    const shown = await window_.evaluate(() => window.bench.shown());
    checkShown(action, shown, fullText, d);
    if (action.step === 'key') d = shown.d;
  }
  const { decoded } = await window_.evaluate(() => window.bench.shown());
  const errors = await window_.errors();
  await window_.close();
  if (decoded !== fullText || errors.length > 0)
    throw new Error(`the walk-through with D = ${d} does not bring the text back: ${decoded.slice(0, 80)} ${errors}`);
}

// A first walk-through on fresh pages (not counted: the code is not yet
// optimised), then `walkCount` more, each after "&Neu" and with the text
// moved on by one character, as a user's next text differs. The two pages
// take turns as the program's and the floor's, walk by walk, so that neither
// page's window weighs on one side (WebKit, for one, runs the same bare
// click faster in its second window).
export async function measureWalks(engine, site, walkCount) {
  const pair = await openPair(engine, site);
  const swapped = { program: pair.floor, floor: pair.program };
  const times = {};
  let text = fullText;
  try {
    await walkThrough(pair, text, {}, { fresh: true });
    for (let walk = 0; walk < walkCount; ++walk) {
      text = text.slice(1) + text[0];
      await walkThrough(walk % 2 === 0 ? pair : swapped, text, times, { fresh: false });
    }
  } finally {
    await closePair(pair);
  }
  return times;
}
