// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark runs inside the page, the same in every engine: these
// functions are handed to the page as their source (a driver's evaluate, or
// a script written into a copy of the page), so each is self-contained.

// Installs window.bench: clicks timed from the event's time stamp to the end
// of the layout they cause, the DOM changes a click makes, recorded with a
// MutationObserver, and their replay as plain JavaScript by a listener that
// takes the click instead of the program.
export function installHarness() {
  if (window.bench) return;
  const named = name => document.querySelector(`[data-name="${name}"]`);
  const windowElement = () => document.querySelector('.window');
  const fields = () => Array.from(document.querySelectorAll('input, textarea'));
  const focused = () => (document.activeElement === document.body ? null : document.activeElement);
  // After two frames have been painted, as a user's click comes.
  const afterFrame = () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0))));

  const mouseAt = element => {
    const box = element.getBoundingClientRect();
    return { bubbles: true, cancelable: true, composed: true, view: window, button: 0, detail: 1,
             clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
  };
  // The events of a mouse press as the browser sends them while the user holds the button.
  const press = element => {
    const at = mouseAt(element);
    const pointer = { ...at, pointerId: 1, pointerType: 'mouse', isPrimary: true };
    element.dispatchEvent(new PointerEvent('pointerdown', { ...pointer, buttons: 1 }));
    if (element.dispatchEvent(new MouseEvent('mousedown', { ...at, buttons: 1 }))) element.focus();
    element.dispatchEvent(new PointerEvent('pointerup', pointer));
    element.dispatchEvent(new MouseEvent('mouseup', at));
  };
  // The click, in ms from its time stamp to the end of the layout it causes,
  // forced by reading the window's height. Marks "timed" bound it in a trace.
  const timedClick = element => {
    performance.mark('timed');
    const event = new MouseEvent('click', mouseAt(element));
    element.dispatchEvent(event);
    void windowElement().offsetHeight;
    const time = performance.now() - event.timeStamp;
    performance.mark('timed');
    // An event's time stamp on another clock than performance.now() would give no figure.
    if (!(time >= 0 && time < 60000)) throw new Error(`the click's time stamp ${event.timeStamp} is not on the page's clock`);
    return time;
  };

  let observer = null;
  const observe = () => {
    observer = new MutationObserver(() => {});
    observer.observe(document, { subtree: true, childList: true, attributes: true, attributeOldValue: true,
                                 characterData: true, characterDataOldValue: true });
  };
  const stopObserving = () => {
    const records = observer.takeRecords();
    observer.disconnect();
    return records;
  };

  // The net changes of the records, each node named by its place before the
  // click (child indices from the document): attributes, texts, child lists
  // (the nodes removed, and the new ones with the kept node each goes
  // before), field values and the focus (false where it stays).
  const changesOf = (records, focusBefore, valuesBefore) => {
    const childRecords = new Map();
    for (const record of records) {
      if (record.type === 'childList') {
        if (!childRecords.has(record.target)) childRecords.set(record.target, []);
        childRecords.get(record.target).push(record);
      }
    }
    const before = new Map();
    const childrenBefore = parent => {
      if (!childRecords.has(parent)) return Array.from(parent.childNodes);
      if (!before.has(parent)) {
        const list = Array.from(parent.childNodes);
        for (const record of [...childRecords.get(parent)].reverse()) {
          for (const node of record.addedNodes) list.splice(list.indexOf(node), 1);
          list.splice(record.previousSibling ? list.indexOf(record.previousSibling) + 1 : 0, 0, ...record.removedNodes);
        }
        before.set(parent, list);
      }
      return before.get(parent);
    };
    // Null for a node the click made or removed.
    const placeBefore = node => {
      const path = [];
      for (let child = node; child !== document; child = child.parentNode) {
        if (!child.parentNode) return null;
        const index = childrenBefore(child.parentNode).indexOf(child);
        if (index < 0) return null;
        path.unshift(index);
      }
      return path;
    };
    const attributes = new Map();
    const texts = new Map();
    for (const record of records) {
      if (record.type === 'attributes') {
        if (!attributes.has(record.target)) attributes.set(record.target, new Map());
        const names = attributes.get(record.target);
        if (!names.has(record.attributeName)) names.set(record.attributeName, record.oldValue);
      } else if (record.type === 'characterData' && !texts.has(record.target)) {
        texts.set(record.target, record.oldValue);
      }
    }
    const changes = { attributes: [], texts: [], children: [], values: [], focus: false };
    for (const [element, names] of attributes) {
      const path = placeBefore(element);
      for (const [name, old] of names) {
        if (path && element.getAttribute(name) !== old) changes.attributes.push([path, name, element.getAttribute(name)]);
      }
    }
    for (const [node, old] of texts) {
      const path = placeBefore(node);
      if (path && node.data !== old) changes.texts.push([path, node.data]);
    }
    const described = node => (node.nodeType === Node.ELEMENT_NODE ? { html: node.outerHTML }
      : node.nodeType === Node.TEXT_NODE ? { text: node.data } : { comment: node.data });
    for (const parent of childRecords.keys()) {
      const path = placeBefore(parent);
      if (!path) continue;
      const old = childrenBefore(parent);
      const now = Array.from(parent.childNodes);
      let kept = now.filter(node => old.includes(node));
      // Kept nodes in another order are replayed as new ones.
      if (kept.some((node, index) => index > 0 && old.indexOf(node) < old.indexOf(kept[index - 1]))) kept = [];
      const removed = old.filter(node => !kept.includes(node)).map(node => old.indexOf(node));
      const inserts = [];
      now.forEach((node, index) => {
        if (kept.includes(node)) return;
        const next = now.slice(index + 1).find(later => kept.includes(later));
        inserts.push([next ? old.indexOf(next) : null, described(node)]);
      });
      if (removed.length > 0 || inserts.length > 0) changes.children.push([path, removed, inserts]);
    }
    for (const [field, old] of valuesBefore) {
      const path = field.isConnected && field.value !== old ? placeBefore(field) : null;
      if (path) changes.values.push([path, field.value]);
    }
    if (focused() !== focusBefore) changes.focus = focused() && placeBefore(focused());
    return changes;
  };

  // The changes made ready for a page in the state before the click: apply
  // makes them, undo puts back what was there.
  const prepareReplay = changes => {
    const at = path => path.reduce((node, index) => node.childNodes[index], document);
    const maker = node => {
      if (node.text !== undefined) return () => document.createTextNode(node.text);
      if (node.comment !== undefined) return () => document.createComment(node.comment);
      const template = document.createElement('template');
      template.innerHTML = node.html;
      const made = template.content.firstChild;
      return () => made.cloneNode(true);
    };
    const attributes = changes.attributes.map(([path, name, value]) => [at(path), name, value]);
    const texts = changes.texts.map(([path, data]) => [at(path), data]);
    const children = changes.children.map(([path, removed, inserts]) => {
      const parent = at(path);
      const old = Array.from(parent.childNodes);
      return [parent, removed.map(index => old[index]),
              inserts.map(([next, node]) => [next === null ? null : old[next], maker(node)])];
    });
    const values = changes.values.map(([path, value]) => [at(path), value]);
    const focus = changes.focus === false ? undefined : changes.focus && at(changes.focus);
    const setAttribute = (element, name, value) =>
      (value === null ? element.removeAttribute(name) : element.setAttribute(name, value));
    const moveFocus = target => (target ? target.focus({ preventScroll: true }) : document.activeElement.blur());
    const saved = {
      attributes: attributes.map(([element, name]) => [element, name, element.getAttribute(name)]),
      texts: texts.map(([node]) => [node, node.data]),
      children: children.map(([parent]) => [parent, Array.from(parent.childNodes)]),
      values: values.map(([field]) => [field, field.value]),
      focus: focused(),
    };
    return {
      apply: () => {
        for (const [parent, removed, inserts] of children) {
          for (const node of removed) node.remove();
          for (const [next, make] of inserts) parent.insertBefore(make(), next);
        }
        for (const [element, name, value] of attributes) setAttribute(element, name, value);
        for (const [node, data] of texts) node.data = data;
        for (const [field, value] of values) field.value = value;
        if (focus !== undefined) moveFocus(focus);
      },
      undo: () => {
        for (const [parent, old] of saved.children) parent.replaceChildren(...old);
        for (const [element, name, value] of saved.attributes) setAttribute(element, name, value);
        for (const [node, data] of saved.texts) node.data = data;
        for (const [field, value] of saved.values) field.value = value;
        if (focused() !== saved.focus) moveFocus(saved.focus);
      },
    };
  };

  // Until the returned function is called, a listener on the window takes
  // every click before the page does and runs onClick instead, and the page
  // hears of no focus change.
  const takeClicks = onClick => {
    const listener = event => {
      event.stopImmediatePropagation();
      if (event.type === 'click') onClick();
    };
    const types = ['click', 'focus', 'blur', 'focusin', 'focusout'];
    for (const type of types) window.addEventListener(type, listener, true);
    return () => { for (const type of types) window.removeEventListener(type, listener, true); };
  };

  // The decryption's modular powers as the page's numbers give them: the
  // received blocks, D from its field and n from the key.
  const numbersOf = name => named(name).textContent.trim().split(/\s+/).map(Number);
  const receivedBlocksRaised = () => {
    const blocks = numbersOf('stx_Blocke');
    const d = Number(named('edtD2').value.trim());
    const n = Number(named('lbln').textContent.trim());
    return () => Module.modPowerEach(blocks, d, n);
  };

  // What the page shows, compared between the program's page and the floor's.
  const snapshot = () => JSON.stringify({
    root: document.documentElement.getAttribute('style'), window: windowElement().outerHTML,
    values: fields().map(field => field.value), focused: focused() && (focused().dataset.name ?? focused().tagName),
    failure: document.getElementById('failure')?.open,
  });

  // What the page shows, read after each step to check that it did its work.
  const shown = () => {
    const count = name => named(name).textContent.trim().split(/\s+/).filter(Boolean).length;
    const tabs = Array.from(document.querySelectorAll('.tabs > button'));
    return {
      failure: document.getElementById('failure').open,
      page: tabs.findIndex(tab => tab.getAttribute('aria-selected') === 'true'),
      focused: focused()?.dataset.name,
      d: named('lblD').textContent.trim(),
      memo: named('memo_Klartext').value,
      counter: named('lblzaehler').textContent.trim(),
      chain: named('lblCode').textContent.trim(),
      blocks: count('lblBlock'),
      cipher: count('lblCiffre'),
      received: count('stx_Blocke'),
      field: named('edtD2').value,
      decrypted: count('lblDechiffre'),
      decoded: named('mem_Klartext2').value,
    };
  };

  window.bench = {
    // The program's step: its time, its changes and what it shows.
    programStep: async name => {
      const element = named(name);
      press(element);
      await afterFrame();
      const focusBefore = focused();
      const valuesBefore = new Map(fields().map(field => [field, field.value]));
      observe();
      const time = timedClick(element);
      // As JSON, which every driver carries unchanged.
      const changes = JSON.stringify(changesOf(stopObserving(), focusBefore, valuesBefore));
      return { time, changes, snapshot: snapshot(), shown: shown() };
    },
    // The floor of the step: the same press and click, the changes replayed
    // instead of the program's step and timed the same way (under the same
    // observer), then put back, and the program's step run untimed, so that
    // the page follows the program's. With powers, the click also raises the
    // received blocks to the field's D modulo n, as the decryption does, in
    // the program's own WebAssembly.
    floorStep: async ([name, changes, powers]) => {
      const element = named(name);
      press(element);
      await afterFrame();
      const replay = prepareReplay(JSON.parse(changes));
      const raise = powers ? receivedBlocksRaised() : () => {};
      let raised;
      const giveBack = takeClicks(() => {
        raised = raise();
        replay.apply();
      });
      observe();
      const time = timedClick(element);
      stopObserving();
      const replayed = snapshot();
      replay.undo();
      giveBack();
      element.dispatchEvent(new MouseEvent('click', mouseAt(element)));
      // The floor's powers must be the blocks the program decrypted.
      if (powers && String(Array.from(raised)) !== String(numbersOf('lblDechiffre')))
        throw new Error('the floor\'s modular powers are not the decrypted blocks');
      return { time, replayed, followed: snapshot() };
    },
    // A press and a click that nothing answers: what every step pays before its changes.
    bareClick: async name => {
      const element = named(name);
      press(element);
      await afterFrame();
      const giveBack = takeClicks(() => {});
      observe();
      const time = timedClick(element);
      stopObserving();
      giveBack();
      return time;
    },
    // The same random numbers in every page that is given the same seed (xorshift).
    seedRandom: seed => {
      let state = seed >>> 0 || 1;
      crypto.getRandomValues = array => {
        for (let index = 0; index < array.length; ++index) {
          state ^= state << 13;
          state ^= state >>> 17;
          state ^= state << 5;
          state >>>= 0;
          array[index] = state;
        }
        return array;
      };
    },
    shown,
    // The smallest step of the page's clock, in ms.
    clockStep: () => {
      let smallest = Infinity;
      for (let run = 0; run < 20; ++run) {
        const from = performance.now();
        let to = from;
        while (to === from) to = performance.now();
        smallest = Math.min(smallest, to - from);
      }
      return smallest;
    },
    pressElement: press,
  };
}

// Runs first in a copy of the page or of the static page (after the
// harness): once the window holds at least `elements` elements, `texts` of
// them with a text of their own, and the fonts are in, the second animation
// frame after that starts once the first has been painted: its start is the
// window's first paint (of the window the page carries for its start, where
// it carries one: it is whole once shown). Where `click` is set, the
// first button is pressed and clicked at once, and the first click is handled
// when the key's D shows (the layout read). Times in ms from navigation, in
// window.startFigures; `done` once all are in.
export function startProbe({ elements, texts, click }) {
  const figures = { done: false };
  window.startFigures = figures;
  const named = name => document.querySelector(`[data-name="${name}"]`);
  const complete = () => {
    // The window the page carries for its start is whole once the page's script shows it.
    const standing = document.getElementById('start-window');
    if (standing) return !standing.hidden;
    const window_ = document.querySelector('.window');
    if (!window_) return false;
    const all = window_.getElementsByTagName('*');
    const withText = Array.from(all).filter(element =>
      Array.from(element.childNodes).some(node => node.nodeType === Node.TEXT_NODE && node.data.trim() !== ''));
    return all.length >= elements && withText.length >= texts;
  };
  const frame = () => new Promise(done => requestAnimationFrame(done));
  const clickHandled = () => new Promise(done => {
    const shown = () => named('lblD') && named('lblD').textContent.trim() !== '';
    if (shown()) { done(true); return; }
    const watch = new MutationObserver(() => {
      if (!shown()) return;
      watch.disconnect();
      done(true);
    });
    watch.observe(document, { subtree: true, childList: true, characterData: true });
    setTimeout(() => { watch.disconnect(); done(false); }, 10000);
  });
  let seen = false;
  const whenComplete = async () => {
    if (seen || !complete()) return;
    seen = true;
    observer.disconnect();
    await document.fonts.ready;
    await frame();
    await frame();
    figures.windowPainted = performance.now();
    if (click) {
      const button = named('btn_pqEn');
      window.bench.pressElement(button);
      button.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, view: window,
                                                      button: 0, detail: 1 }));
      const handled = await clickHandled();
      void document.querySelector('.window').offsetHeight;
      if (handled) figures.firstClick = performance.now();
      else figures.firstClickLost = true;
    }
    figures.done = true;
  };
  const observer = new MutationObserver(whenComplete);
  observer.observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
  document.addEventListener('DOMContentLoaded', whenComplete);
}
