// SPDX-License-Identifier: GPL-3.0-or-later
// The figures as Markdown tables, one column group per engine, as
// docs/performance.md shows them.
import { summary } from './page.mjs';
import { stepNames } from './walk.mjs';

const goals = { firstPaint: 1.1, firstClick: 1.5, step: 1.25, kilobytes: 600, gzipKilobytes: 250 };

const fixed = (value, digits) => (value === undefined || Number.isNaN(value) ? '' : value.toFixed(digits));
// "median (p10–p90)"; the median in bold where it misses the goal.
function cell(values, digits, goal) {
  if (values.length === 0) return '';
  const s = summary(values);
  const median = fixed(s.median, digits);
  return `${goal !== undefined && s.median > goal ? `**${median}**` : median} (${fixed(s.p10, digits)}–${fixed(s.p90, digits)})`;
}
const row = cells => `| ${cells.join(' | ')} |`;
const ruler = (first, count) => row([first, ...Array(count).fill('---:')]);

// The size goals in KB of 1000 bytes.
export function sizeTable(size) {
  const line = (title, bytes, kilobytes) =>
    row([title, bytes.toLocaleString('en'), `${kilobytes} KB${bytes > kilobytes * 1000 ? ' **missed**' : ''}`]);
  return [row(['page', 'bytes', 'goal']), ruler('---', 2), line('file', size.bytes, goals.kilobytes),
          line('gzip -9', size.gzipBytes, goals.gzipKilobytes)].join('\n');
}

// Starts: ms from navigation, and the ratios taken in each pair of starts.
export function startTable(results) {
  const titles = Object.keys(results);
  const lines = [row(['start, ms from navigation', ...titles]), ruler('---', titles.length)];
  const perEngine = (pick, digits, goal) => titles.map(title => cell(pick(results[title].starts), digits, goal));
  const ratio = (starts, figure) => starts.page.map((run, index) => run[figure] / starts.static[index].windowPainted)
                                              .filter(Number.isFinite);
  lines.push(row(['first paint, page', ...perEngine(s => s.page.map(run => run.windowPainted), 0)]));
  lines.push(row(['first paint, static page', ...perEngine(s => s.static.map(run => run.windowPainted), 0)]));
  lines.push(row([`ratio (goal ${goals.firstPaint})`, ...perEngine(s => ratio(s, 'windowPainted'), 2, goals.firstPaint)]));
  lines.push(row(['first click handled, page', ...perEngine(s => s.page.map(run => run.firstClick).filter(Number.isFinite), 0)]));
  lines.push(row([`ratio to the static page's first paint (goal ${goals.firstClick})`,
                  ...perEngine(s => ratio(s, 'firstClick'), 2, goals.firstClick)]));
  const lost = titles.map(title => results[title].starts.page.filter(run => run.firstClickLost).length);
  if (lost.some(count => count > 0)) lines.push(row(['first clicks lost', ...lost.map(String)]));
  return lines.join('\n');
}

// Steps: the program, its floor and their ratio, taken in each walk-through.
export function stepTable(results) {
  const titles = Object.keys(results);
  const lines = [row(['step, ms', ...titles.flatMap(title => [`${title}: program`, 'floor', 'ratio'])]),
                 ruler('---', 3 * titles.length)];
  for (const step of stepNames) {
    lines.push(row([step, ...titles.flatMap(title => {
      const runs = results[title].steps[step] ?? [];
      return [cell(runs.map(run => run.program), 2), cell(runs.map(run => run.floor), 2),
              cell(runs.map(run => run.program / run.floor), 2, step === stepNames[0] ? undefined : goals.step)];
    })]));
  }
  return lines.join('\n');
}

// What the replay of each step changed, from the last walk-through in the first engine.
export function changeTable(results) {
  const [title] = Object.keys(results);
  const lines = [row(['step', 'attributes (by name)', 'texts', 'child lists: removed, inserted nodes', 'characters', 'field values', 'focus']),
                 ruler('---', 6)];
  for (const step of stepNames.slice(1)) {
    const changes = results[title].steps[step]?.at(-1)?.changes;
    if (!changes) continue;
    lines.push(row([step, `${changes.attributes}${changes.attributes > 0 ? ` (${changes.attributeNames})` : ''}`, changes.texts, `${changes.lists}: ${changes.removed}, ${changes.inserted}`,
                    changes.characters, changes.values, changes.focus ? 'moves' : '']));
  }
  return lines.join('\n');
}
