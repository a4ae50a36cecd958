// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK's MiniBrowser on a virtual X display, driven over W3C WebDriver
// by Debian's WebKitWebDriver with selenium-webdriver; a session as a window driver.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { existsSync } from 'node:fs';
import { readdir, writeFile } from 'node:fs/promises';
import { Builder, By, Key } from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';

// WebKitGTK's own browser, in the machine's architecture's library folder.
async function miniBrowser() {
  const found = (await readdir('/usr/lib')).map(folder => `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);
  if (!found) throw new Error('MiniBrowser of WebKitGTK 4.1 not found; the package webkit2gtk-driver brings it');
  return found;
}

// The keys the scenarios press, by their names in Playwright's notation.
const keys = {
  Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Home: Key.HOME, End: Key.END,
  Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT,
};
const keyOf = name => keys[name] ?? name;
// Typed text as a keyboard brings it: a line feed is Enter, a tab is Tab.
const typedKeys = text => text.replaceAll('\n', Key.ENTER).replaceAll('\t', Key.TAB);

async function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  return port;
}

// Starts a process; a missing program fails the start.
async function start(command, args, options) {
  const child = spawn(command, args, options);
  await once(child, 'spawn');
  return child;
}

// An X server of its own, so that the browser needs no desktop; resolves to its display.
async function startXvfb() {
  const xvfb = await start('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1400x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const [number] = await once(xvfb.stdio[3], 'data');
  return { xvfb, display: `:${String(number).trim()}` };
}

async function waitForDriver(url) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      if ((await fetch(`${url}/status`)).ok) return;
    } catch { /* not listening yet */ }
    await new Promise(done => setTimeout(done, 100));
  }
  throw new Error('WebKitWebDriver did not start');
}

// Collects the page's script errors from the moment the window is built.
function collectErrors() {
  window.scriptErrors = [];
  addEventListener('error', event => window.scriptErrors.push(String(event.message)));
  addEventListener('unhandledrejection', event => window.scriptErrors.push(String(event.reason)));
  const logError = console.error;
  console.error = (...args) => { window.scriptErrors.push(args.join(' ')); logError(...args); };
}

function webDriverWindow(driver) {
  const evaluate = (fn, arg) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...(arg === undefined ? [] : [arg]));
  const nth = async (selector, index) => (await driver.findElements(By.css(selector)))[index];
  const finger = new input.Pointer('finger', input.Pointer.Type.TOUCH);
  return {
    driver,
    goto: async url => { await driver.get(url); await evaluate(collectErrors); },
    click: async (selector, index = 0) => (await nth(selector, index)).click(),
    // A real pointer at the element's middle, whatever covers it.
    forceClick: async (selector, index) =>
      driver.actions().move({ origin: await nth(selector, index) }).click().perform(),
    tap: async selector => {
      const target = await driver.findElement(By.css(selector));
      await driver.actions().insert(finger, finger.move({ origin: target }), finger.press(), finger.release()).perform();
    },
    type: text => driver.actions().sendKeys(typedKeys(text)).perform(),
    press: async chord => {
      const parts = chord === '+' ? ['+'] : chord.split('+').map(keyOf);
      const key = parts.pop();
      let actions = driver.actions();
      for (const modifier of parts) actions = actions.keyDown(modifier);
      actions = actions.keyDown(key).keyUp(key);
      for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
      await actions.perform();
    },
    evaluate,
    setViewport: async (width, height) => {
      // The window's frame around the viewport, measured once at the window's size.
      const outer = await driver.manage().window().getRect();
      const inner = await evaluate(() => [innerWidth, innerHeight]);
      await driver.manage().window().setRect({ width: width + outer.width - inner[0], height: height + outer.height - inner[1] });
    },
    screenshot: async path => writeFile(path, await driver.takeScreenshot(), 'base64'),
    errors: () => evaluate(() => window.scriptErrors ?? ['the page lost its error collector']),
    close: () => driver.quit(),
  };
}

export async function launchWebKit() {
  const binary = await miniBrowser();
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const server = await start('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}`;
  try {
    await waitForDriver(url);
  } catch (error) {
    server.kill();
    xvfb.kill();
    throw error;
  }
  return {
    newWindow: async ({ width, height }) => {
      const driver = await new Builder().usingServer(url).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary, args: ['--automation'] },
      }).build();
      const window_ = webDriverWindow(driver);
      await window_.setViewport(width, height);
      return window_;
    },
    close: async () => {
      server.kill();
      xvfb.kill();
      await Promise.all([once(server, 'exit'), once(xvfb, 'exit')]);
    },
  };
}
