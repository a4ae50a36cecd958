// SPDX-License-Identifier: GPL-3.0-or-later
// A coloured word lies on its word in the text beneath it, in each engine,
// also where that word begins a wrapped line.
import { expect } from '@playwright/test';
import { inEachEngine } from './engines.mjs';

// The coloured label and the label whose text holds its word.
const words = [['Label8', 'Label2'], ['Label3', 'Label2']];

// Where the label stands and where its word's first letter is drawn, in the page's pixels.
function placeOfWord([word, line]) {
  const byName = name => document.querySelector(`[data-name="${name}"]`);
  const text = byName(line).firstChild;
  const range = document.createRange();
  range.setStart(text, text.data.indexOf(byName(word).textContent));
  range.setEnd(text, range.startOffset + 1);
  const letter = Array.from(range.getClientRects()).find(box => box.width > 0);
  const label = byName(word).getBoundingClientRect();
  return { label: [Math.round(label.left), Math.round(label.top)], letter: [Math.round(letter.left), Math.round(letter.top)] };
}

inEachEngine({
  'each coloured word covers its word': async window_ => {
    for (const pair of words) {
      const { label, letter } = await window_.evaluate(placeOfWord, pair);
      expect(label, pair.join(' on ')).toEqual(letter);
    }
  },
}, { where: ['from disk'] });
