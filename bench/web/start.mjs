// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the page against a static page of its start state: the static
// page written from the running one, and the time to the first paint of the
// window in its fonts, in fresh browser contexts.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { pageUrl, viewport } from './page.mjs';

const staticPath = resolve('build-web/bench/start-state.html');
const staticUrl = pathToFileURL(staticPath).href;

// Runs before any script of either page: on every frame, whether the window
// is in the document and every font face its start state uses has loaded;
// both pages carry the same faces in the same order, which usedFaces indexes.
// The first frame that finds both paints the window in its fonts; a message
// posted from its animation frame callback arrives once that frame's style,
// layout and paint are done, and takes the time. The first contentful paint
// comes from the browser's paint timing.
export function startProbe(usedFaces) {
  const figures = {};
  window.startFigures = figures;
  const fontsLoaded = () => {
    const faces = Array.from(document.fonts);
    return usedFaces.every(index => faces[index].status === 'loaded');
  };
  const watch = () => {
    if (!document.querySelector('.window') || !fontsLoaded()) {
      requestAnimationFrame(watch);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { figures.windowPainted = performance.now(); };
    channel.port2.postMessage(null);
  };
  requestAnimationFrame(watch);
  new PerformanceObserver(list => {
    for (const entry of list.getEntries())
      if (entry.name === 'first-contentful-paint') figures.firstContentfulPaint = entry.startTime;
  }).observe({ type: 'paint', buffered: true });
}

async function openStart(browser, url, usedFaces) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(startProbe, usedFaces);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.startFigures.windowPainted !== undefined
                                   && window.startFigures.firstContentfulPaint !== undefined);
  return { context, page };
}

async function measureStart(browser, url, usedFaces) {
  const { context, page } = await openStart(browser, url, usedFaces);
  const figures = await page.evaluate(() => ({
    ...window.startFigures, parsed: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd }));
  await context.close();
  return figures;
}

// The start state as the page shows it, written as a page without script:
// the page's head (its style with the fonts), without scripts, and the
// window's HTML, the values the controls hold as properties put into
// attributes. The static page loads only the font faces its texts use,
// once they are laid out: these are the faces the start state uses. Returns
// them, and whether the two pages show the same pixels.
export async function writeStaticStartPage(browser) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector('.window');
  await page.evaluate(() => document.fonts.ready);
  const html = await page.evaluate(() => {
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
  });
  // Nothing holds the focus at the start; the shot leaves out the caret.
  const realShot = await page.screenshot({ caret: 'hide' });
  mkdirSync(resolve('build-web/bench'), { recursive: true });
  writeFileSync(staticPath, html);
  await page.goto(staticUrl);
  const usedFaces = await page.evaluate(async () => {
    await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
    await document.fonts.ready;
    return Array.from(document.fonts, (face, index) => (face.status === 'loaded' ? index : -1)).filter(index => index >= 0);
  });
  const staticShot = await page.screenshot({ caret: 'hide' });
  const scripts = await page.evaluate(() => document.scripts.length);
  const faceCount = await page.evaluate(() => document.fonts.size);
  await context.close();
  if (usedFaces.length === 0) throw new Error('the static start page loads no font');
  return { path: staticPath, samePixels: realShot.equals(staticShot), bytes: Buffer.byteLength(html), scripts, usedFaces,
           faceCount };
}

export async function measureStarts(browser, usedFaces, runCount) {
  const runs = { real: [], static: [] };
  const urls = { real: pageUrl, static: staticUrl };
  // One unmeasured start of each, then alternately, each side first in every other pair.
  await measureStart(browser, pageUrl, usedFaces);
  await measureStart(browser, staticUrl, usedFaces);
  for (let run = 0; run < runCount; ++run) {
    for (const side of run % 2 === 0 ? ['real', 'static'] : ['static', 'real'])
      runs[side].push(await measureStart(browser, urls[side], usedFaces));
  }
  return runs;
}

