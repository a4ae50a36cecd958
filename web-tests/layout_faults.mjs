// SPDX-License-Identifier: GPL-3.0-or-later
// What a user would see broken in the window as it is shown: texts printed
// over each other, and texts cut by their box or the window's edge. Runs in
// the page, in any browser.

export function layoutFaults() {
  // Half a pixel of rounding between two boxes is no fault.
  const slack = 0.5;
  const inside = (inner, outer) => inner.left >= outer.left - slack && inner.right <= outer.right + slack
    && inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack
    && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
  // A word in colour laid exactly over the same word of a text reads as that text.
  const overlay = (a, b) => a.word === b.word && Math.abs(a.rect.left - b.rect.left) <= slack && Math.abs(a.rect.top - b.rect.top) <= slack;
  const window_ = document.querySelector('.window');
  const frame = window_.getBoundingClientRect();
  const walker = document.createTreeWalker(window_, NodeFilter.SHOW_TEXT);
  const texts = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const box = node.parentElement;
    if (!node.data.trim() || !box.checkVisibility({ visibilityProperty: true })) continue;
    // Each word's box: blanks may leave room for another text, as for a raised exponent.
    const words = Array.from(node.data.matchAll(/\S+/g), ({ 0: word, index }) => {
      const range = document.createRange();
      range.setStart(node, index);
      range.setEnd(node, index + word.length);
      return Array.from(range.getClientRects(), rect => ({ word, rect }));
    }).flat();
    // A control by its name; a text inside one, as a tab's caption, also by its text.
    const name = box.dataset.name ?? `${box.closest('[data-name]').dataset.name} "${node.data.trim()}"`;
    texts.push({ name, box, words });
  }
  const faults = [];
  for (const { name, box, words } of texts) {
    if (!words.every(({ rect }) => inside(rect, frame))) faults.push(`${name} runs past the window`);
    if (!words.every(({ rect }) => inside(rect, box.getBoundingClientRect()))) faults.push(`${name} runs past its box`);
    const cuts = getComputedStyle(box).overflow !== 'visible';
    if (cuts && (box.scrollWidth > box.clientWidth || box.scrollHeight > box.clientHeight)) faults.push(`${name} is cut`);
  }
  texts.forEach((a, at) => texts.slice(at + 1).forEach(b => {
    if (a.words.some(one => b.words.some(other => overlap(one.rect, other.rect) && !overlay(one, other))))
      faults.push(`${a.name} lies over ${b.name}`);
  }));
  return faults;
}
