// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scenarios (tests/scenarios/scenarios.txt, where its grammar
// is written down) as the browser tests read it, and the run of one scenario
// through a window driver's user actions.
import { readFileSync } from 'node:fs';

// A line's words and quoted texts, the quotes read as JSON strings; "TEXT"*N repeats a text N times, and
// "+" joins it with the quoted text that follows.
const quoted = String.raw`"(?:[^"\\]|\\.)*"(?:\*\d+)?`;
const joinedText = word => [...word.matchAll(new RegExp(quoted, 'g'))]
  .map(([piece]) => {
    const [, text, times] = piece.match(/^(".*")(?:\*(\d+))?$/);
    return JSON.parse(text).repeat(times === undefined ? 1 : Number(times));
  })
  .join('');
function words(text) {
  const found = [];
  const pattern = new RegExp(`${quoted}(?:\\+${quoted})*|[^ ]+`, 'g');
  for (const [word] of text.matchAll(pattern)) found.push(word.startsWith('"') ? joinedText(word) : word);
  return found;
}

export function readScenarios(path = 'tests/scenarios/scenarios.txt') {
  const scenarios = [];
  readFileSync(path, 'utf8').split('\n').forEach((raw, at) => {
    const line = at + 1;
    const text = raw.trim();
    if (text === '' || text.startsWith('#')) return;
    if (text.startsWith('scenario ')) {
      scenarios.push({ line, title: text.slice(9), steps: [], failsOn: {}, skippedOn: {} });
      return;
    }
    const scenario = scenarios.at(-1);
    if (!scenario) throw new Error(`scenarios line ${line}: a step before the first scenario`);
    const mark = text.match(/^(fails|skip) on ([^:]+): (.+)$/);
    if (mark) {
      (mark[1] === 'fails' ? scenario.failsOn : scenario.skippedOn)[mark[2]] = mark[3];
      return;
    }
    const [verb, ...args] = words(text);
    scenario.steps.push(verb === 'expect' ? { line, verb: `expect ${args[0]}`, args: args.slice(1) } : { line, verb, args });
  });
  return scenarios;
}

// A user action this engine cannot perform at all: the scenario is skipped with the reason.
export class ActionImpossibleHere extends Error {}

const mostTabsToReach = 40;
const listed = texts => JSON.stringify(texts);
const seen = (expected, actual) => (actual === expected ? '' : `expected ${listed(expected)}, saw ${listed(actual)}`);

async function checked({ verb, args }, user) {
  switch (verb) {
    case 'expect failure': {
      const failures = await user.takeFailures();
      return failures.length === 1 && failures[0] === args[0] ? '' : `failure boxes ${listed(failures)}`;
    }
    case 'expect no-failure': {
      const failures = await user.takeFailures();
      return failures.length === 0 ? '' : `failure boxes ${listed(failures)}`;
    }
    case 'expect page': return seen(args[0], await user.pageName());
    case 'expect focus': return seen(args[0], await user.focusName());
    case 'expect text': return seen(args[1], await user.text(args[0]));
    case 'expect tab-round': {
      const round = [await user.focusName()];
      for (let each = 0; each < args.length; ++each) {
        await user.key('Tab');
        round.push(await user.focusName());
      }
      return listed(round) === listed([...args, args[0]]) ? '' : `Tab went round ${listed(round)}`;
    }
    default: throw new Error(`unknown expectation ${verb}`);
  }
}

async function perform({ verb, args }, user) {
  switch (verb) {
    case 'send':
      await user.click('btn_pqEn');
      await user.click('btn_Kontakt');
      await user.type(args[0]);
      for (const step of ['btn_Dezimalblock', 'btn_Teilen', 'btn_Verschlusseln', 'btn_Senden']) await user.click(step);
      return;
    case 'click': return user.click(args[0]);
    case 'middle-click': return user.middleClick(args[0], args[1]);
    case 'type': return user.type(args[0]);
    case 'paste': return user.paste(args[0]);
    case 'key': return user.key(args[0]);
    case 'switch-window': return user.switchWindow();
    case 'tab-to':
      for (let tabs = 0; (await user.focusName()) !== args[0]; ++tabs) {
        if (tabs === mostTabsToReach) return `Tab never reaches ${args[0]}`;
        await user.key('Tab');
      }
      return '';
    default: throw new Error(`unknown action ${verb}`);
  }
}

// The first step whose outcome differs, with its line, or '' when all came as expected.
export async function runScenario(scenario, user) {
  for (const step of scenario.steps) {
    const difference = step.verb.startsWith('expect ') ? await checked(step, user) : await perform(step, user);
    if (difference) return `line ${step.line} (${step.verb}): ${difference}`;
  }
  const failures = await user.takeFailures();
  return failures.length === 0 ? '' : `failure boxes nobody expected ${listed(failures)}`;
}
