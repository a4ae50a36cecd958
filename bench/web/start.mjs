// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the page against a static page of its start state: the static
// page written from the running one, and the time to the first paint of all
// the window's texts in their fonts, in fresh browser contexts.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { pageUrl, viewport } from './page.mjs';

const staticPath = resolve('build-web/bench/start-state.html');
const staticUrl = pathToFileURL(staticPath).href;

// Runs before any script of either page. Every element gets the attribute of
// the Element Timing API as it enters the document, so that the browser
// reports when the texts of each element of the window are first painted;
// a text waiting for its font is not painted, and not reported. Once
// `textCount` elements of the window have been reported, the window is
// painted in its fonts at the latest of their times. The first contentful
// paint comes from the browser's paint timing; all times are presentation
// times from navigation.
export function startProbe(textCount) {
  const figures = { texts: 0 };
  window.startFigures = figures;
  const painted = new Map();
  const observe = element => element.setAttribute('elementtiming', '');
  new MutationObserver(records => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (node.nodeType !== Node.ELEMENT_NODE) continue;
        observe(node);
        node.querySelectorAll('*').forEach(observe);
      }
    }
  }).observe(document, { childList: true, subtree: true });
  new PerformanceObserver(list => {
    for (const entry of list.getEntries())
      if (entry.element?.closest('.window') && !painted.has(entry.element)) painted.set(entry.element, entry.renderTime);
    figures.texts = painted.size;
    if (painted.size === textCount) figures.windowPainted = Math.max(...painted.values());
  }).observe({ type: 'element', buffered: true });
  new PerformanceObserver(list => {
    for (const entry of list.getEntries())
      if (entry.name === 'first-contentful-paint') figures.firstContentfulPaint = entry.startTime;
  }).observe({ type: 'paint', buffered: true });
}

async function openStart(browser, url, textCount) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(startProbe, textCount);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.startFigures.windowPainted !== undefined
                                   && window.startFigures.firstContentfulPaint !== undefined);
  return { context, page };
}

async function measureStart(browser, url, textCount) {
  const { context, page } = await openStart(browser, url, textCount);
  const figures = await page.evaluate(() => ({
    ...window.startFigures, parsed: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd }));
  await context.close();
  return figures;
}

// Opens the page with the probe and waits until it is quiet: its fonts
// loaded, two frames and half a second more. Returns the page and the
// number of the window's elements whose texts were painted.
async function openSettled(browser, url) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(startProbe, undefined);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('.window');
  await page.evaluate(async () => {
    await document.fonts.ready;
    await new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
  });
  await page.waitForTimeout(500);
  return { context, page, texts: await page.evaluate(() => window.startFigures.texts) };
}

// The start state as the page shows it, written as a page without script:
// the page's head (its style with the fonts) without scripts, and the
// window's HTML, the values the controls hold as properties put into
// attributes. Returns the number of the window's elements with painted
// texts, the same in both pages, and whether both show the same pixels.
export async function writeStaticStartPage(browser) {
  const real = await openSettled(browser, pageUrl);
  const html = await real.page.evaluate(() => {
    const head = document.head.cloneNode(true);
    head.querySelectorAll('script').forEach(script => script.remove());
    const live = document.querySelector('.window');
    const copy = live.cloneNode(true);
    copy.querySelectorAll('[elementtiming]').forEach(element => element.removeAttribute('elementtiming'));
    copy.removeAttribute('elementtiming');
    const liveFields = live.querySelectorAll('input, textarea');
    copy.querySelectorAll('input, textarea').forEach((field, index) => {
      if (field.tagName === 'TEXTAREA') field.textContent = liveFields[index].value;
      else field.setAttribute('value', liveFields[index].value);
    });
    return `<!DOCTYPE html>\n<html lang="${document.documentElement.lang}">\n${head.outerHTML}\n<body>\n${copy.outerHTML}\n</body>\n</html>\n`;
  });
  // Nothing holds the focus at the start; the shot leaves out the caret.
  const realShot = await real.page.screenshot({ caret: 'hide' });
  await real.context.close();
  mkdirSync(resolve('build-web/bench'), { recursive: true });
  writeFileSync(staticPath, html);
  const copy = await openSettled(browser, staticUrl);
  const staticShot = await copy.page.screenshot({ caret: 'hide' });
  const scripts = await copy.page.evaluate(() => document.scripts.length);
  await copy.context.close();
  if (real.texts === 0 || copy.texts !== real.texts)
    throw new Error(`painted texts: ${real.texts} in the page, ${copy.texts} in the static page`);
  return { path: staticPath, samePixels: realShot.equals(staticShot), bytes: Buffer.byteLength(html), scripts,
           texts: real.texts };
}

export async function measureStarts(browser, textCount, runCount) {
  const runs = { real: [], static: [] };
  const urls = { real: pageUrl, static: staticUrl };
  // One unmeasured start of each, then alternately, each side first in every other pair.
  await measureStart(browser, pageUrl, textCount);
  await measureStart(browser, staticUrl, textCount);
  for (let run = 0; run < runCount; ++run) {
    for (const side of run % 2 === 0 ? ['real', 'static'] : ['static', 'real'])
      runs[side].push(await measureStart(browser, urls[side], textCount));
  }
  return runs;
}
