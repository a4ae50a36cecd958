// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios (tests/scenarios/scenarios.txt) on the page in each
// engine, with real input through the engine's driver.
import { test } from '@playwright/test';
import { inEachEngine } from './engines.mjs';
import { ActionImpossibleHere, readScenarios, runScenario } from './scenario_table.mjs';
import { byName, clickControl, paste, shownValue } from './window.mjs';

const faceOf = { Chromium: 'chromium', 'Firefox ESR': 'firefox', WebKit: 'webkit' };
// The table's key names as the drivers press them; a letter as a keyboard
// reports it without Shift.
const keyNames = { Ctrl: 'Control', Esc: 'Escape', Left: 'ArrowLeft', Right: 'ArrowRight', Space: ' ' };
const pressed = combination => combination.split('+')
  .map(part => keyNames[part] ?? (/^[A-Z]$/.test(part) ? part.toLowerCase() : part)).join('+');

// The user's actions and what the scenarios read, on one engine's window.
function userOf(window_) {
  return {
    // A page is clicked on its tab.
    click: async name => {
      const tab = await window_.evaluate(found => {
        const control = document.querySelector(found);
        if (control === null) return undefined;
        return control.parentElement.classList.contains('pages') ? [...control.parentElement.children].indexOf(control) : -1;
      }, byName(name));
      if (tab === undefined) throw new Error(`no control named ${name}`);
      return tab < 0 ? clickControl(window_, name) : window_.click('[role=tab]', tab);
    },
    middleClick: () => {
      throw new ActionImpossibleHere('the engine drivers put no text into a selection of the system, so no middle-click paste can be staged');
    },
    type: text => window_.type(text),
    paste: text => paste(window_, text),
    key: combination => window_.press(pressed(combination)),
    switchWindow: () => {
      throw new ActionImpossibleHere('the engine drivers bring no other window in front of the page and back');
    },
    focusName: () => window_.evaluate(() => {
      const name = document.activeElement?.closest('[data-name]')?.dataset.name ?? 'Form1';
      return name === 'Form1' ? 'window' : name;
    }),
    pageName: () => window_.evaluate(() => {
      const tabs = [...document.querySelectorAll('[role=tab]')];
      const front = tabs.findIndex(tab => tab.getAttribute('aria-selected') === 'true');
      return document.querySelector('[data-name="PageControl1"] .pages').children[front].dataset.name;
    }),
    text: async name => {
      const value = await shownValue(window_, name);
      // The D field shows its four positions, Text leaves the empty ones at the end out; a memo's break is "\r\n".
      return name === 'edtD2' ? value.trimEnd() : value.replaceAll('\r\n', '\n').replaceAll('\n', '\r\n');
    },
    takeFailures: async () => {
      const failures = [];
      for (;;) {
        const text = await window_.evaluate(() =>
          (document.getElementById('failure').open ? document.getElementById('failure-text').textContent : null));
        if (text === null) return failures;
        failures.push(text);
        await window_.click('dialog#failure button');
      }
    },
  };
}

const scenarios = Object.fromEntries(readScenarios().map(scenario => [
  `line ${scenario.line}: ${scenario.title}`,
  async (window_, engine) => {
    const face = faceOf[engine];
    test.skip(face in scenario.skippedOn, scenario.skippedOn[face]);
    let difference;
    try {
      difference = await runScenario(scenario, userOf(window_));
    } catch (error) {
      if (!(error instanceof ActionImpossibleHere)) throw error;
      console.log(`${scenario.title} (${engine}) skipped: ${error.message}`);
      test.skip(true, error.message);
      return;
    }
    const known = scenario.failsOn[face];
    if (known === undefined) {
      if (difference) throw new Error(difference);
    } else if (difference) {
      console.log(`${scenario.title} (${engine}) fails as known (${known}): ${difference}`);
    } else {
      throw new Error(`marked as failing on ${face} (${known}), but passes: remove the mark`);
    }
  },
]));

inEachEngine(scenarios, { where: ['from disk'] });
