// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the browser face in Debian's headless Chromium; no test, no
// figure checked against a goal. Run from the top of the tree after
// scripts/build-web.sh:
//
//     node bench/web/measure.mjs [--starts N] [--walks N]     (defaults: 20, 20)
//
// Start: the page against a static page of its start state (the page's head
// without scripts and its window's HTML), written to build-web/bench/, opened
// alternately in fresh browser contexts. Steps: each step of a walk-through
// at its heaviest (400 characters, D = 9999), timed inside the page from the
// click to the end of the layout it causes, over walk-throughs with "&Neu"
// between. Then a trace of one start and five walk-throughs shows where the
// time goes. docs/performance.md ("The browser face") defines each figure.
import { execFileSync } from 'node:child_process';
import { parseArgs } from 'node:util';
import { launchChromium, summary } from './page.mjs';
import { measureStarts, writeStaticStartPage } from './start.mjs';
import { traceStart, traceWalks } from './trace.mjs';
import { checkWalk, measureWalks } from './walk.mjs';

const { values: options } = parseArgs({
  options: { starts: { type: 'string', default: '20' }, walks: { type: 'string', default: '20' } },
});
const startRuns = Number(options.starts);
const walkCount = Number(options.walks);
const tracedWalks = 5;

function loadAverage() {
  return execFileSync('uptime', { encoding: 'utf8' }).trim().replace(/^.*load average: /, '');
}

const format = (value, digits = 1) => (value === undefined ? '' : value.toFixed(digits));
const row = cells => console.log(`| ${cells.join(' | ')} |`);

const browser = await launchChromium();
const commit = execFileSync('git', ['rev-parse', '--short', 'HEAD'], { encoding: 'utf8' }).trim();
console.log(`Chromium ${browser.version()}, commit ${commit}, ${new Date().toISOString()}`);
console.log(`load average before: ${loadAverage()}`);

const staticPage = await writeStaticStartPage(browser);
console.log(`\nStatic start page ${staticPage.path}: ${staticPage.bytes} bytes, ${staticPage.scripts} scripts, `
            + `the same pixels as the page's start: ${staticPage.samePixels ? 'yes' : 'NO'}; `
            + `${staticPage.texts} elements of the window with painted texts in either`);

const starts = await measureStarts(browser, staticPage.texts, startRuns);
console.log(`\nStart, ms from navigation, ${startRuns} fresh contexts each, alternating (goal: ratio at most 1.5)\n`);
row(['', 'median', 'middle half', 'range']);
row(['---', '---:', '---:', '---:']);
for (const [figure, title] of [['windowPainted', 'all texts of the window painted'], ['firstContentfulPaint', 'first contentful paint'],
                               ['parsed', 'end of parsing (DOMContentLoaded)']]) {
  for (const [side, name] of [['real', 'page'], ['static', 'static page']]) {
    const s = summary(starts[side].map(run => run[figure]));
    row([`${name}, ${title}`, format(s.median), `${format(s.q1)} to ${format(s.q3)}`, `${format(s.min)} to ${format(s.max)}`]);
  }
  const r = summary(starts.real.map((run, index) => run[figure] / starts.static[index][figure]));
  row([`ratio in each pair, ${title}`, format(r.median, 2), `${format(r.q1, 2)} to ${format(r.q3, 2)}`,
       `${format(r.min, 2)} to ${format(r.max, 2)}`]);
}

await checkWalk(browser);
console.log('\nA walk-through with the key\'s own D brings the 400 characters back unchanged.');
const walks = await measureWalks(browser, walkCount);
console.log(`\nSteps, ms from the click (or Ctrl+V) to the end of the layout; ${walkCount} walk-throughs after a first one (goal: 2 ms)\n`);
row(['step (400 characters, D = 9999)', 'first walk', 'median', 'middle half', 'slowest', 'median within 2 ms',
     'press before it, median', 'press and step, median']);
row(['---', '---:', '---:', '---:', '---:', '---', '---:', '---:']);
for (const [step, values] of Object.entries(walks.times)) {
  const s = summary(values.map(time => time.step));
  const pressed = values[0].press !== undefined;
  const press = pressed ? format(summary(values.map(time => time.press)).median, 2) : '';
  const both = pressed ? format(summary(values.map(time => time.press + time.step)).median, 2) : '';
  row([step, format(walks.first[step]?.[0].step, 2), format(s.median, 2), `${format(s.q1, 2)} to ${format(s.q3, 2)}`,
       format(s.max, 2), s.median <= 2 ? 'yes' : '**no**', press, both]);
}

const start = await traceStart(browser, staticPage.texts);
console.log(`\nWhere the time goes, traced (tracing slows the page); steps: means of ${tracedWalks} walk-throughs\n`);
console.log(`Start: ${format(start.beforeMain)} ms from navigation to the program's main, main ${format(start.main)} ms `
            + `(style ${start.style.count} times, ${format(start.style.ms)} ms; layout ${start.layout.count} times, `
            + `${format(start.layout.ms)} ms), first contentful paint at ${format(start.firstContentfulPaint)} ms; `
            + `in main, sampled: ${start.leading}\n`);
row(['step', 'traced ms', 'style: times, ms', 'layout: times, ms', 'the rest, ms', 'sampled, ms']);
row(['---', '---:', '---:', '---:', '---:', '---']);
for (const step of await traceWalks(browser, tracedWalks)) {
  row([step.step, format(step.time, 2), `${format(step.style.count)}, ${format(step.style.ms, 2)}`,
       `${format(step.layout.count)}, ${format(step.layout.ms, 2)}`, format(step.time - step.style.ms - step.layout.ms, 2), step.leading]);
}
console.log(`\nload average after: ${loadAverage()}`);
await browser.close();
