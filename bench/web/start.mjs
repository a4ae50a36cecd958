// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the page against a static page of its start state: the static
// page written from the running one, copies of both with the start probe as
// their first script, and the times to the first paint and to the first click
// handled, each start in a fresh window.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { openWindow } from '../../web-tests/window.mjs';
import { installHarness, startProbe } from './in_page.mjs';
import { pagePath, toFront, viewport, waitInPage } from './page.mjs';

// Paths in build-web/, as the server gives them, for the engine of that name:
// each engine writes its own static page, as the page places its composed
// texts by the engine's measures of them.
export const startPaths = name => ({ static: `bench/start-state-${name}.html`,
                                     probedPage: `bench/page-probed-${name}.html`,
                                     probedStatic: `bench/start-state-probed-${name}.html` });
const inBuild = path => resolve('build-web', path);

// Opens the page and waits until it is quiet: its fonts in, two frames and half a second more.
async function openSettled(engine, url) {
  const window_ = await engine.newWindow(viewport);
  await toFront(window_);
  await openWindow(window_, url);
  await window_.evaluate(async () => {
    await document.fonts.ready;
    await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
  });
  await new Promise(done => setTimeout(done, 500));
  return window_;
}

// The start state as the page shows it, as a page without script: the
// page's head (its style with the fonts) without scripts, and the window's
// HTML, the values the controls hold as properties put into attributes.
function staticHtml() {
  const head = document.head.cloneNode(true);
  head.querySelectorAll('script').forEach(script => script.remove());
  const live = document.querySelector('.window');
  const copy = live.cloneNode(true);
  const liveFields = live.querySelectorAll('input, textarea');
  copy.querySelectorAll('input, textarea').forEach((field, index) => {
    if (field.tagName === 'TEXTAREA') field.textContent = liveFields[index].value;
    else field.setAttribute('value', liveFields[index].value);
  });
  return `<!DOCTYPE html>\n<html lang="${document.documentElement.lang}">\n${head.outerHTML}\n<body>\n${copy.outerHTML}\n</body>\n</html>\n`;
}

// What the start probe waits for: the window's elements, and those with a text of their own.
function windowCounts() {
  const all = Array.from(document.querySelector('.window').getElementsByTagName('*'));
  return { elements: all.length, texts: all.filter(element => Array.from(element.childNodes).some(
    node => node.nodeType === Node.TEXT_NODE && node.data.trim() !== '')).length };
}

// The probe goes right after the character set, which must stay within the file's first bytes.
function withProbe(html, options) {
  const marker = '<meta charset="utf-8">';
  if (!html.includes(marker)) throw new Error(`no ${marker} to put the start probe after`);
  return html.replace(marker, `${marker}\n<script>(${installHarness})();\n(${startProbe})(${JSON.stringify(options)});</script>`);
}

// Writes the static page from the page as `engine` (named `name`) shows it,
// and both copies with the probe. Returns the counts the probe waits for.
export async function writeStartPages(engine, site, name) {
  const paths = startPaths(name);
  const real = await openSettled(engine, site.url(pagePath));
  const html = await real.evaluate(staticHtml);
  const counts = await real.evaluate(windowCounts);
  await real.close();
  mkdirSync(inBuild('bench'), { recursive: true });
  writeFileSync(inBuild(paths.static), html);
  writeFileSync(inBuild(paths.probedStatic), withProbe(html, { ...counts, click: false }));
  writeFileSync(inBuild(paths.probedPage), withProbe(readFileSync(inBuild(pagePath), 'utf8'), { ...counts, click: true }));
  return { ...counts, path: inBuild(paths.static), bytes: Buffer.byteLength(html) };
}

// Whether the engine shows the page's start and the static page with the same pixels.
export async function samePixels(engine, site, name) {
  const shots = [];
  for (const path of [pagePath, startPaths(name).static]) {
    const window_ = await openSettled(engine, site.url(path));
    const shot = inBuild(`bench/shot-${name}-${shots.length}.png`);
    await window_.screenshot(shot);
    await window_.close();
    shots.push(readFileSync(shot));
  }
  return shots[0].equals(shots[1]);
}

async function measureStart(engine, site, path) {
  const window_ = await engine.newWindow(viewport);
  try {
    await toFront(window_);
    await window_.goto(site.url(path));
    return await waitInPage(window_, () => (window.startFigures?.done ? window.startFigures : null),
                            `the start figures of ${path}`);
  } finally {
    await window_.close();
  }
}

// One unmeasured start of each, then `runCount` of each alternately, each side first in every other pair.
export async function measureStarts(engine, site, name, runCount) {
  const { probedPage, probedStatic } = startPaths(name);
  const paths = { page: probedPage, static: probedStatic };
  const runs = { page: [], static: [] };
  await measureStart(engine, site, paths.page);
  await measureStart(engine, site, paths.static);
  for (let run = 0; run < runCount; ++run) {
    for (const side of run % 2 === 0 ? ['page', 'static'] : ['static', 'page'])
      runs[side].push(await measureStart(engine, site, paths[side]));
  }
  return runs;
}
