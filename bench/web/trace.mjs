// SPDX-License-Identifier: GPL-3.0-or-later
// Where the time goes, from Chromium's trace of one start and of walk-throughs,
// with the samples of its profiler. Tracing slows the page; the counts are
// exact, the times show proportions.
import { engines, pagePath, toFront, viewport, waitInPage } from './page.mjs';
import { startPaths, writeStartPages } from './start.mjs';
import { bareClick, closePair, fullText, openPair, walkThrough } from './walk.mjs';

const traceCategories = ['devtools.timeline', 'blink.user_timing', 'v8.execute', 'toplevel',
                         'disabled-by-default-v8.cpu_profiler', 'disabled-by-default-v8.cpu_profiler.hires'];

async function traced(page, action) {
  const browser = page.context().browser();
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
function sampleKind({ url = '', functionName }, pageAddress) {
  if (url.startsWith('wasm://') || /^(js-to-wasm|wasm-to-js)/.test(functionName)) return 'WebAssembly';
  if (functionName.startsWith('methodCaller_')) return 'method calls';
  if (url === pageAddress) return functionName === '__emval_set_property' ? 'property sets' : 'glue';
  return functionName || '(anonymous)';
}

// The profiler's samples of the thread: each with its time and kind, lasting
// until the next.
function samplesOf(events, thread, pageAddress) {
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
  return samples.map((sample, index) => ({ time: sample.time, kind: sampleKind(frames.get(sample.node), pageAddress),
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

// One traced start of the page's copy with the start probe: navigation to
// the microtask checkpoint that runs the program's main (the longest on the
// page's main thread: the window is built there, once the fonts have
// loaded), main itself, and its style and layout.
async function traceStart(engine, site) {
  await writeStartPages(engine, site, 'chromium');
  const window_ = await engine.newWindow(viewport);
  await toFront(window_);
  const url = site.url(startPaths('chromium').probedPage);
  const events = await traced(window_.page, async () => {
    await window_.goto(url);
    await waitInPage(window_, () => (window.startFigures?.done ? true : null), 'the traced start');
  });
  const windowPainted = await window_.evaluate(() => window.startFigures.windowPainted);
  await window_.close();
  const navigation = events.find(event => event.name === 'navigationStart' && event.args?.data?.documentLoaderURL === url);
  if (!navigation) throw new Error(`the trace of the start holds no navigation to ${url}`);
  const thread = { pid: navigation.pid, tid: navigation.tid };
  const main = events.filter(event => event.name === 'RunMicrotasks' && event.ph === 'X' && event.pid === thread.pid
                                      && event.tid === thread.tid)
                     .reduce((longest, event) => (event.dur > longest.dur ? event : longest));
  return { beforeMain: (main.ts - navigation.ts) / 1000, main: main.dur / 1000, windowPainted,
           ...styleAndLayout(events, thread, main.ts, main.ts + main.dur),
           leading: leadingKinds(samplesOf(events, thread, url), [[main.ts, main.ts + main.dur]], 1, 6) };
}

// Traced walk-throughs after an untraced one, on a page of their own; each
// timed click lies between two marks "timed". Returns each step's means.
async function traceWalks(engine, site, count) {
  const pair = await openPair(engine, site, { withFloor: false });
  await walkThrough(pair, fullText, {}, { fresh: true });
  const times = {};
  const events = await traced(pair.program.page, async () => {
    for (let walk = 1; walk <= count; ++walk)
      await walkThrough(pair, fullText.slice(walk) + fullText.slice(0, walk), times, { fresh: false });
  });
  await closePair(pair);
  const marks = events.filter(event => event.name === 'timed' && event.cat === 'blink.user_timing')
                      .sort((a, b) => a.ts - b.ts);
  const thread = { pid: marks[0].pid, tid: marks[0].tid };
  const samples = samplesOf(events, thread, site.url(pagePath));
  const steps = Object.keys(times);
  if (marks.length !== 2 * steps.length * count) throw new Error(`the trace holds ${marks.length} marks for ${count} walk-throughs`);
  return steps.map((step, index) => {
    const spans = times[step].map((time, walk) => [marks[2 * (walk * steps.length + index)].ts,
                                                   marks[2 * (walk * steps.length + index) + 1].ts]);
    const parts = spans.map(([from, to]) => styleAndLayout(events, thread, from, to));
    const mean = pick => parts.reduce((sum, part) => sum + pick(part), 0) / count;
    return { step, time: times[step].reduce((sum, time) => sum + time.program, 0) / count,
             style: { count: mean(part => part.style.count), ms: mean(part => part.style.ms) },
             layout: { count: mean(part => part.layout.count), ms: mean(part => part.layout.ms) },
             leading: leadingKinds(samples, spans, count) };
  });
}

// The trace's report in Markdown, from Chromium.
export async function traceReport(site, walkCount = 5) {
  const engine = await engines.chromium.launch();
  try {
    const format = (value, digits = 1) => value.toFixed(digits);
    const start = await traceStart(engine, site);
    const lines = [`Where the time goes in Chromium, traced (tracing slows the page); steps: ${walkCount} walk-throughs`, '',
      `Start: ${format(start.beforeMain)} ms from navigation to the program's main, main ${format(start.main)} ms `
      + `(style ${start.style.count} times, ${format(start.style.ms)} ms; layout ${start.layout.count} times, `
      + `${format(start.layout.ms)} ms), the window painted at ${format(start.windowPainted)} ms; `
      + `in main, sampled: ${start.leading}`, '',
      '| step | traced ms, mean | style: times, ms | layout: times, ms | the rest, ms | sampled, ms |',
      '|---|---:|---:|---:|---:|---|'];
    for (const step of await traceWalks(engine, site, walkCount)) {
      if (step.step === bareClick) continue;
      lines.push(`| ${step.step} | ${format(step.time, 2)} | ${format(step.style.count)}, ${format(step.style.ms, 2)} | `
                 + `${format(step.layout.count)}, ${format(step.layout.ms, 2)} | `
                 + `${format(step.time - step.style.ms - step.layout.ms, 2)} | ${step.leading} |`);
    }
    return lines.join('\n');
  } finally {
    await engine.close();
  }
}
