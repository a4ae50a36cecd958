// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the browser face in Chromium, Firefox ESR and WebKit, side by
// side in one run; no test, no figure checked against a goal. Run from the
// top of the tree after scripts/build-web.sh:
//
//     node bench/web/measure.mjs [--engines all|chromium,firefox,webkit] [--runs N] [--trace]
//
// Size: the page's bytes, plain and gzip -9. Start: the page against a static
// page of its start state, each in a fresh window, alternately: the first
// paint, and the first click handled. Steps: each step of a walk-through at
// its heaviest (400 characters, D = 9999) against its floor, the DOM changes
// it made replayed as plain JavaScript on a second page in the same state.
// Everything is timed inside the page. N (default 20) starts of each page and
// walk-throughs. The tables are Markdown, as docs/performance.md shows them,
// and go to build-web/bench/figures.json as well, with every run. --trace
// adds Chromium's trace of one start and five walk-throughs: where the time goes.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { installHarness } from './in_page.mjs';
import { engines, loadAverage, pagePath, servePages, viewport } from './page.mjs';
import { measureStarts, samePixels, writeStartPages } from './start.mjs';
import { changeTable, sizeTable, startTable, stepTable } from './table.mjs';
import { traceReport } from './trace.mjs';
import { checkWalk, measureWalks } from './walk.mjs';

const { values: options } = parseArgs({
  options: { engines: { type: 'string', default: 'all' }, runs: { type: 'string', default: '20' },
             trace: { type: 'boolean', default: false } },
});
const chosen = options.engines === 'all' ? Object.keys(engines) : options.engines.split(',');
const unknown = chosen.filter(name => !engines[name]);
if (unknown.length > 0) throw new Error(`unknown engines: ${unknown} (known: ${Object.keys(engines)}, all)`);
const runs = Number(options.runs);
if (!(runs >= 1)) throw new Error('--runs takes a number of at least 1');

const packages = { chromium: 'chromium', firefox: 'firefox-esr', webkit: 'libwebkit2gtk-4.1-0' };
const packageVersion = name =>
  execFileSync('dpkg-query', ['-W', '-f', '${Version}', packages[name]], { encoding: 'utf8' }).trim();
const commit = execFileSync('git', ['describe', '--always', '--dirty'], { encoding: 'utf8' }).trim();

const pageFile = resolve('build-web', pagePath);
const size = { bytes: readFileSync(pageFile).length,
               gzipBytes: execFileSync('gzip', ['-9', '-c', pageFile], { maxBuffer: 1 << 26 }).length };

const log = line => process.stderr.write(`${line}\n`);
const report = { commit, date: new Date().toISOString(), runs, loadBefore: loadAverage(), size, engines: {} };
log(`commit ${commit}, ${runs} runs, load average before: ${report.loadBefore}`);
const site = await servePages();

for (const name of chosen) {
  const { title, launch } = engines[name];
  log(`${title} ${packageVersion(name)}`);
  const engine = await launch();
  try {
    const clock = await engine.newWindow(viewport);
    await clock.goto(site.url(pagePath));
    await clock.evaluate(installHarness);
    const clockStep = await clock.evaluate(() => window.bench.clockStep());
    await clock.close();
    const staticPage = await writeStartPages(engine, site, name);
    log(`  static start page ${staticPage.path}: ${staticPage.bytes} bytes, ${staticPage.elements} elements, `
        + `${staticPage.texts} with a text`);
    const pixels = await samePixels(engine, site, name);
    log(`  the same pixels in the page's start and the static page: ${pixels ? 'yes' : 'NO'}`);
    await checkWalk(engine, site);
    log('  a walk-through with the key\'s own D brings the 400 characters back unchanged');
    const starts = await measureStarts(engine, site, name, runs);
    log(`  ${runs} starts of each page`);
    const steps = await measureWalks(engine, site, runs);
    log(`  ${runs} walk-throughs, each step beside its floor`);
    report.engines[title] = { version: packageVersion(name), clockStep, samePixels: pixels, starts, steps };
  } finally {
    await engine.close();
  }
}
report.loadAfter = loadAverage();

const versions = Object.entries(report.engines).map(([title, figures]) =>
  `${title} ${figures.version} (clock step ${figures.clockStep.toFixed(3)} ms`
  + `${figures.samePixels ? '' : '; its static page shows other pixels than the page\'s start'})`).join(', ');
const output = [
  `Commit ${commit}, ${report.date.slice(0, 16).replace('T', ' ')} UTC, ${runs} runs; load average ${report.loadBefore} `
  + `before, ${report.loadAfter} after; ${versions}. Median (10th–90th percentile); bold: the goal missed.`,
  '', sizeTable(size), '', startTable(report.engines), '', stepTable(report.engines), '',
  'What each step changes (the floor replays this):', '', changeTable(report.engines),
];
if (options.trace) output.push('', await traceReport(site));
await site.close();
console.log(output.join('\n'));
mkdirSync(resolve('build-web/bench'), { recursive: true });
writeFileSync(resolve('build-web/bench/figures.json'), `${JSON.stringify(report, null, 1)}\n`);
