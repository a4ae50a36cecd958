// SPDX-License-Identifier: GPL-3.0-or-later
// Where the time goes, from Chromium's trace of one start and of walk-throughs,
// with the samples of its profiler. Tracing slows the page; the counts are
// exact, the times show proportions.
import { pageUrl, viewport } from './page.mjs';
import { startProbe } from './start.mjs';
import { fullText, openWalkPage, walkThrough } from './walk.mjs';

const traceCategories = ['devtools.timeline', 'blink.user_timing', 'v8.execute', 'toplevel',
                         'disabled-by-default-v8.cpu_profiler', 'disabled-by-default-v8.cpu_profiler.hires'];

async function traced(browser, page, action) {
  await browser.startTracing(page, { categories: traceCategories });
  await action();
  const parsed = JSON.parse(await browser.stopTracing());
  return parsed.traceEvents ?? parsed;
}

// The style recalculations and layouts on the thread from `from` on, until `to`, in ms.
function styleAndLayout(events, thread, from, to) {
  const sums = { UpdateLayoutTree: { count: 0, ms: 0 }, Layout: { count: 0, ms: 0 } };
  for (const event of events) {
    if (event.ph === 'X' && event.pid === thread.pid && event.tid === thread.tid && event.ts >= from && event.ts < to
        && sums[event.name]) {
      sums[event.name].count += 1;
      sums[event.name].ms += event.dur / 1000;
    }
  }
  return { style: sums.UpdateLayoutTree, layout: sums.Layout };
}

// What a sampled function counts as: the program's WebAssembly, the property
// sets and method calls of the page's glue (the browser's setters, such as
// textContent, run inside them, and its methods when the profiler does not
// see them apart), the rest of the glue, or a browser function by its name;
// a forced layout counts under the call that forced it.
function sampleKind({ url = '', functionName }) {
  if (url.startsWith('wasm://') || /^(js-to-wasm|wasm-to-js)/.test(functionName)) return 'WebAssembly';
  if (functionName.startsWith('methodCaller_')) return 'method calls';
  if (url === pageUrl) return functionName === '__emval_set_property' ? 'property sets' : 'glue';
  return functionName || '(anonymous)';
}

// The profiler's samples of the thread: each with its time and kind, lasting
// until the next.
function samplesOf(events, thread) {
  const profile = events.find(event => event.name === 'Profile' && event.pid === thread.pid && event.tid === thread.tid);
  const frames = new Map();
  const samples = [];
  let time = profile.args.data.startTime;
  for (const chunk of events.filter(event => event.name === 'ProfileChunk' && event.id === profile.id && event.pid === profile.pid)) {
    const { cpuProfile = {}, timeDeltas = [] } = chunk.args.data;
    for (const node of cpuProfile.nodes ?? []) frames.set(node.id, node.callFrame);
    (cpuProfile.samples ?? []).forEach((node, index) => {
      time += timeDeltas[index];
      samples.push({ time, node });
    });
  }
  samples.sort((a, b) => a.time - b.time);
  return samples.map((sample, index) => ({ time: sample.time, kind: sampleKind(frames.get(sample.node)),
                                           until: samples[index + 1]?.time ?? sample.time }));
}

// The kinds that took the most time within the spans [from, to), a mean
// over `runs` of them: "kind ms" each.
function leadingKinds(samples, spans, runs, shown = 4) {
  const sums = new Map();
  for (const [from, to] of spans) {
    for (const sample of samples) {
      const overlap = Math.min(sample.until, to) - Math.max(sample.time, from);
      if (overlap > 0 && !sample.kind.startsWith('('))
        sums.set(sample.kind, (sums.get(sample.kind) ?? 0) + overlap / 1000 / runs);
    }
  }
  return [...sums].sort((a, b) => b[1] - a[1]).slice(0, shown).map(([kind, ms]) => `${kind} ${ms.toFixed(1)}`).join(', ');
}

// One traced start: navigation to the microtask checkpoint that runs the
// program's main (the longest on the page's main thread: the window is built
// there, once the fonts have loaded), main itself, and its style and layout.
export async function traceStart(browser, textCount) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(startProbe, textCount);
  const page = await context.newPage();
  const events = await traced(browser, page, async () => {
    await page.goto(pageUrl);
    await page.waitForFunction(() => window.startFigures.firstContentfulPaint !== undefined);
  });
  const firstContentfulPaint = await page.evaluate(() => window.startFigures.firstContentfulPaint);
  await context.close();
  const navigation = events.find(event => event.name === 'navigationStart' && event.args?.data?.documentLoaderURL === pageUrl);
  const thread = { pid: navigation.pid, tid: navigation.tid };
  const main = events.filter(event => event.name === 'RunMicrotasks' && event.ph === 'X' && event.pid === thread.pid
                                      && event.tid === thread.tid)
                     .reduce((longest, event) => (event.dur > longest.dur ? event : longest));
  return { beforeMain: (main.ts - navigation.ts) / 1000, main: main.dur / 1000, firstContentfulPaint,
           ...styleAndLayout(events, thread, main.ts, main.ts + main.dur),
           leading: leadingKinds(samplesOf(events, thread), [[main.ts, main.ts + main.dur]], 1, 6) };
}

// Traced walk-throughs after an untraced one, on a page of their own; each
// timed action lies between two marks "timed". Returns each step's means.
export async function traceWalks(browser, count) {
  const { context, page } = await openWalkPage(browser);
  await walkThrough(page, fullText, {}, { fresh: true });
  const times = {};
  const events = await traced(browser, page, async () => {
    for (let walk = 1; walk <= count; ++walk)
      await walkThrough(page, fullText.slice(walk) + fullText.slice(0, walk), times, { fresh: false });
  });
  await context.close();
  const marks = events.filter(event => event.name === 'timed' && event.cat === 'blink.user_timing')
                      .sort((a, b) => a.ts - b.ts);
  const thread = { pid: marks[0].pid, tid: marks[0].tid };
  const samples = samplesOf(events, thread);
  const steps = Object.keys(times);
  if (marks.length !== 2 * steps.length * count) throw new Error(`the trace holds ${marks.length} marks for ${count} walk-throughs`);
  return steps.map((step, index) => {
    const spans = times[step].map((time, walk) => [marks[2 * (walk * steps.length + index)].ts,
                                                   marks[2 * (walk * steps.length + index) + 1].ts]);
    const parts = spans.map(([from, to]) => styleAndLayout(events, thread, from, to));
    const mean = pick => parts.reduce((sum, part) => sum + pick(part), 0) / count;
    return { step, time: times[step].reduce((sum, time) => sum + time.step, 0) / count,
             style: { count: mean(part => part.style.count), ms: mean(part => part.style.ms) },
             layout: { count: mean(part => part.layout.count), ms: mean(part => part.layout.ms) },
             leading: leadingKinds(samples, spans, count) };
  });
}

