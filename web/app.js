// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page over the core's module: it puts the module's answers on screen
// and computes nothing itself. Every text from the module or the user is
// set as text, never as markup.
'use strict';

(() => {
  const element = (id) => document.getElementById(id);
  const input = element('input');
  const output = element('output');
  // The two value boxes and the two unit lists, each pair in the same order:
  // the box of a list's unit has the list's index.
  const boxes = [input, output];
  const lists = [element('from'), element('to')];
  const boxErrors = [element('input-error'), element('output-error')];
  const phrase = element('phrase');
  const answers = element('answers');
  const dialog = element('error');
  const unitRows = element('units');
  const recentRows = element('recent');

  // How long typing pauses before the address and the history take the
  // conversion: the back button then steps through what the user settled
  // on, not through every key.
  const settleDelay = 600;
  const recentLimit = 20;
  // What the page keeps on this device, and nothing else.
  const storedLast = 'mevrano.last';
  const storedRecent = 'mevrano.recent';

  let core = null;
  let catalogue = null;
  let current = null; // the category on show
  let marks = ['.', ','];
  let shown = []; // the phrase answers listed
  let active = -1; // the answer the arrow keys point at
  let source = 0; // the box the value was typed into; the other shows the result
  let shownFor = null; // the conversion the result on show belongs to
  let succeeded = false; // whether the last conversion gave a result
  let settleTimer = 0;
  let typing = false; // whether the change in hand is a key typed into a box
  let announceTimer = 0;
  // While the page first opens, only the window is drawn; what the page
  // adds to it follows a frame later, so that it opens as fast as before.
  let addsLater = false;

  // The browser's decimal and grouping marks; the module decides which it
  // takes, as it does with a machine's locale.
  function browserMarks() {
    const parts = new Intl.NumberFormat().formatToParts(12345.6);
    const part = (type) => (parts.find((p) => p.type === type) || { value: '' }).value;
    return [part('decimal'), part('group')];
  }

  function ask(name, types, args) {
    return JSON.parse(core.ccall(name, 'string', types, args));
  }

  // A text the user typed goes to the module as its UTF-8 bytes and their
  // count, so that every character reaches the converter, a NUL too.
  const encoder = new TextEncoder();
  function withText(text, call) {
    const bytes = encoder.encode(text);
    const at = core._malloc(bytes.length + 1);
    try {
      core.HEAPU8.set(bytes, at);
      return call(at, bytes.length);
    } finally {
      core._free(at);
    }
  }

  const convertAnswer = (code, from, to, text) => withText(text, (at, length) =>
    ask('mevrano_convert', ['number', 'number', 'number', 'number', 'number', 'string', 'string'],
      [code, from, to, at, length, ...marks]));

  const unitsAnswer = (code, from, text) => withText(text, (at, length) =>
    ask('mevrano_units', ['number', 'number', 'number', 'number', 'string', 'string'],
      [code, from, at, length, ...marks]));

  const howAnswer = (code, from, to) =>
    ask('mevrano_how', ['number', 'number', 'number', 'string', 'string'], [code, from, to, ...marks]);

  const phraseAnswers = (text) => withText(text, (at, length) =>
    ask('mevrano_phrase', ['number', 'number', 'string', 'string'], [at, length, ...marks]));

  // ---- the window ---------------------------------------------------------

  function showError(text) {
    element('error-text').textContent = text;
    if (!dialog.open) dialog.showModal();
  }

  function focusBox() {
    if (document.activeElement !== boxes[source]) boxes[source].focus();
  }

  const conversionKey = () =>
    `${current.code}/${lists[0].selectedIndex}/${lists[1].selectedIndex}/${source}`;

  // The result is announced at once, but while the user types only once
  // typing pauses: a screen reader reads the value settled on, not each key's.
  function showResult(text, key) {
    const target = 1 - source;
    boxes[target].value = text;
    const announcement = text === '' ? '' : `${text} ${lists[target].value}`;
    const announce = () => { element('result').textContent = announcement; };
    clearTimeout(announceTimer);
    if (typing && announcement !== '') announceTimer = setTimeout(announce, settleDelay);
    else announce();
    shownFor = key;
  }

  function showBoxError(text) {
    boxes.forEach((box, i) => {
      const here = i === source && text !== '';
      boxErrors[i].textContent = here ? text : '';
      if (here) box.setAttribute('aria-invalid', 'true');
      else box.removeAttribute('aria-invalid');
    });
  }

  // Converts the value of the box typed into to the other box's unit, and
  // returns the error's text when it fails (shown under the box), or null.
  // A failing value keeps the result on show, as the window does, but only
  // for the units it was made for: under others the result box is cleared.
  function convert() {
    const key = conversionKey();
    const answer = convertAnswer(current.code, lists[source].selectedIndex,
      lists[1 - source].selectedIndex, boxes[source].value);
    succeeded = !('error' in answer);
    if (succeeded) {
      showBoxError('');
      showResult(answer.result, key);
    } else {
      showBoxError(answer.error);
      if (shownFor !== key) showResult('', key);
    }
    showUnits();
    return succeeded ? null : answer.error;
  }

  // The result and everything that follows from it, once the user changed
  // something: converted now, kept in the address once typing pauses.
  function changed() {
    const failure = convert();
    showHow();
    settleSoon();
    return failure;
  }

  function fillLists(category) {
    for (const list of lists) {
      list.replaceChildren(...category.units.map((name) => new Option(name, name)));
      list.selectedIndex = 0;
    }
    element('title').textContent = category.title;
    current = category;
    for (const button of element('grid').children)
      button.setAttribute('aria-pressed', String(Number(button.dataset.code) === category.code));
  }

  function chooseCategory(category) {
    fillLists(category);
    changed();
    focusBox();
  }

  // Enter in a value box: the value converted, and on failure the error box,
  // as in the window.
  function enter(index) {
    source = index;
    const failure = changed();
    if (failure !== null) {
      showError(failure);
      return;
    }
    boxes[index].select();
    focusBox();
    // Enter settles the conversion at once.
    clearTimeout(settleTimer);
    settle();
  }

  function buildGrid() {
    element('grid').replaceChildren(...catalogue.grid.map((category) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = category.caption;
      button.dataset.code = String(category.code);
      button.addEventListener('click', () => chooseCategory(category));
      return button;
    }));
  }

  function setTexts(texts) {
    element('caption').textContent = texts.caption;
    element('chooser').textContent = texts.chooser;
    element('input-label').textContent = texts.inputLabel;
    element('output-label').textContent = texts.outputLabel;
    lists[0].setAttribute('aria-label', texts.fromList);
    lists[1].setAttribute('aria-label', texts.toList);
    phrase.setAttribute('aria-label', texts.phraseBox);
    phrase.placeholder = texts.phraseBox;
    element('help').textContent = texts.help;
    element('error-title').textContent = texts.errorTitle;
    element('error-ok').textContent = texts.errorButton;
  }

  // ---- what the page adds: every unit, how, swap, copy --------------------

  // The typed value in every unit of the category, each row a button that
  // makes its unit the other box's.
  function showUnits() {
    if (addsLater) return;
    const from = lists[source].selectedIndex;
    const reply = unitsAnswer(current.code, from, boxes[source].value);
    const target = lists[1 - source].selectedIndex;
    if (unitRows.dataset.code !== String(current.code)) {
      unitRows.dataset.code = String(current.code);
      unitRows.replaceChildren(...current.units.map((name, i) => {
        const button = document.createElement('button');
        button.type = 'button';
        const unit = document.createElement('span');
        unit.className = 'unit-name';
        unit.textContent = name;
        const figure = document.createElement('span');
        figure.className = 'unit-value';
        button.append(unit, figure);
        button.addEventListener('click', () => chooseTarget(i));
        const row = document.createElement('li');
        row.append(button);
        return row;
      }));
    }
    [...unitRows.querySelectorAll('button')].forEach((button, i) => {
      const row = reply.rows?.[i] ?? {};
      button.lastChild.textContent = row.result ?? row.error ?? '';
      button.classList.toggle('failed', 'error' in row);
      button.setAttribute('aria-pressed', String(i === target));
      button.tabIndex = i === target ? 0 : -1;
    });
  }

  function chooseTarget(index) {
    lists[1 - source].selectedIndex = index;
    changed();
  }

  // Up, Down, Home and End move among the rows; Tab leaves them.
  function unitRowKey(event) {
    const buttons = [...unitRows.querySelectorAll('button')];
    const at = buttons.indexOf(document.activeElement);
    if (at < 0) return;
    const next = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: buttons.length - 1 }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    const button = buttons[Math.max(0, Math.min(buttons.length - 1, next))];
    buttons.forEach((b) => { b.tabIndex = b === button ? 0 : -1; });
    button.focus();
  }

  function showHow() {
    if (addsLater) return;
    const reply = howAnswer(current.code, lists[0].selectedIndex, lists[1].selectedIndex);
    element('how').textContent = reply.how ?? '';
  }

  // The units change places and so do the values: the value typed stays
  // the one converted, now from the other box.
  function swap() {
    const [from, to] = [lists[0].selectedIndex, lists[1].selectedIndex];
    lists[0].selectedIndex = to;
    lists[1].selectedIndex = from;
    [input.value, output.value] = [output.value, input.value];
    source = 1 - source;
    shownFor = conversionKey();
    changed();
  }

  let copiedTimer = 0;
  async function copy(withUnit) {
    const target = 1 - source;
    const result = boxes[target].value;
    if (result === '') return;
    const text = withUnit ? `${result} ${lists[target].value}` : result;
    const note = element('copied');
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Without the clipboard's permission: the text selected, as the user
      // would select it to copy.
      boxes[target].focus();
      boxes[target].select();
      return;
    }
    note.textContent = '';
    note.textContent = note.dataset.text;
    clearTimeout(copiedTimer);
    copiedTimer = setTimeout(() => { note.textContent = ''; }, 3000);
  }

  // ---- the address, the last conversion and the recent ones --------------

  // A value in an address or the history is written with the point as its
  // decimal mark, so that a link reads the same in every locale; where the
  // comma is the decimal mark, the two marks trade places.
  const sharedForm = (text) => (marks[0] === ',' ? text.replace(/[.,]/g, (c) => (c === '.' ? ',' : '.')) : text);

  // #CAPTION/FROM/TO/VALUE, or #CAPTION/FROM/TO//VALUE when the value was
  // typed into the second box.
  function addressOf() {
    const parts = [current.caption, lists[0].value, lists[1].value, sharedForm(boxes[0].value)];
    if (source === 1) parts.splice(3, 1, '', sharedForm(boxes[1].value));
    return `#${parts.map(encodeURIComponent).join('/')}`;
  }

  // What an address names: the category, both units and the value with its
  // box; or null for one that names no conversion.
  function readAddress(address) {
    let parts;
    try {
      parts = address.replace(/^#/, '').split('/').map(decodeURIComponent);
    } catch {
      return null;
    }
    const category = catalogue.grid.find((c) => c.caption === parts[0]);
    if (!category) return null;
    const unit = (name) => (name === undefined ? 0 : category.units.indexOf(name));
    const [from, to] = [unit(parts[1]), unit(parts[2])];
    if (from < 0 || to < 0) return null;
    const backwards = parts.length > 4;
    return { category, from, to, source: backwards ? 1 : 0, value: sharedForm(parts[backwards ? 4 : 3] ?? '') };
  }

  function openConversion(conversion) {
    fillLists(conversion.category);
    lists[0].selectedIndex = conversion.from;
    lists[1].selectedIndex = conversion.to;
    source = conversion.source;
    boxes[source].value = conversion.value;
    return changed();
  }

  // An address names a conversion or holds a phrase (#3평 m²), which opens
  // on its best answer.
  function openAddress(address) {
    if (address.replace(/^#/, '') === '') return false;
    const conversion = readAddress(address);
    if (conversion) {
      openConversion(conversion);
      return true;
    }
    let text;
    try {
      text = decodeURIComponent(address.replace(/^#/, ''));
    } catch {
      return false;
    }
    const best = phraseAnswers(text).answers[0];
    if (!best) return false;
    openAnswer(best, { dialogOnError: false });
    return true;
  }

  function windowStart() {
    fillLists(catalogue.grid.find((category) => category.code === catalogue.start));
    source = 0;
    input.value = '1';
    showResult('', null);
    showBoxError('');
    showUnits();
    showHow();
  }

  const stored = (key, fallback) => {
    try {
      return JSON.parse(localStorage.getItem(key)) ?? fallback;
    } catch {
      return fallback;
    }
  };
  const store = (key, value) => {
    try {
      if (value === null) localStorage.removeItem(key);
      else localStorage.setItem(key, JSON.stringify(value));
    } catch {
      // Storage refused (private mode, full): the page works on without it.
    }
  };

  // What another build or a hand left in the storage is passed over.
  const recentAddresses = () => {
    const kept = stored(storedRecent, []);
    return Array.isArray(kept) ? kept.filter((a) => typeof a === 'string') : [];
  };

  function settleSoon() {
    clearTimeout(settleTimer);
    settleTimer = setTimeout(settle, settleDelay);
  }

  function settle() {
    const address = addressOf();
    if (address !== location.hash) history.pushState(null, '', address);
    store(storedLast, address);
    if (succeeded && boxes[source].value !== '') {
      store(storedRecent, [address, ...recentAddresses().filter((a) => a !== address)].slice(0, recentLimit));
      showRecent();
    }
  }

  // Each recent conversion as the phrase box answers, "VALUE FROM = RESULT
  // TO", the result from the module.
  function showRecent() {
    const rows = [];
    for (const address of recentAddresses()) {
      const conversion = readAddress(address);
      if (!conversion) continue;
      const units = [conversion.from, conversion.to];
      const from = units[conversion.source];
      const to = units[1 - conversion.source];
      const answer = convertAnswer(conversion.category.code, from, to, conversion.value);
      if (!('result' in answer)) continue;
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${conversion.value} ${conversion.category.units[from]} = ${answer.result} ${conversion.category.units[to]}`;
      const caption = document.createElement('span');
      caption.className = 'answer-caption';
      caption.textContent = conversion.category.caption;
      button.append(caption);
      button.addEventListener('click', () => {
        openConversion(readAddress(address));
        focusBox();
      });
      const row = document.createElement('li');
      row.append(button);
      rows.push(row);
    }
    recentRows.replaceChildren(...rows);
    element('recent-empty').hidden = rows.length > 0;
    element('clear-recent').hidden = rows.length === 0;
  }

  function clearRecent() {
    store(storedRecent, null);
    store(storedLast, null);
    showRecent();
  }

  // ---- the phrase box -----------------------------------------------------

  function pointAt(index) {
    active = index;
    [...answers.children].forEach((item, i) => item.setAttribute('aria-selected', String(i === index)));
    if (index < 0) phrase.removeAttribute('aria-activedescendant');
    else phrase.setAttribute('aria-activedescendant', answers.children[index].id);
  }

  function listAnswers(found) {
    shown = found;
    answers.replaceChildren(...found.map((answer, i) => {
      const item = document.createElement('li');
      item.id = `answer-${i}`;
      item.setAttribute('role', 'option');
      item.textContent = answer.line;
      const caption = document.createElement('span');
      caption.className = 'answer-caption';
      caption.textContent = answer.caption;
      item.append(caption);
      // Pressed before the box loses its focus, so the choice is not lost.
      item.addEventListener('mousedown', (event) => event.preventDefault());
      item.addEventListener('click', () => openAnswer(answer));
      return item;
    }));
    answers.hidden = found.length === 0;
    phrase.setAttribute('aria-expanded', String(found.length > 0));
    pointAt(-1);
  }

  function readPhrase() {
    const reply = phraseAnswers(phrase.value);
    listAnswers(reply.answers);
    element('phrase-hint').textContent = reply.error || '';
  }

  // The steps a user's own would take: the category, the two units, the
  // value typed and Enter.
  function openAnswer(answer, { dialogOnError = true } = {}) {
    listAnswers([]);
    const failure = openConversion({
      category: catalogue.grid.find((category) => category.code === answer.code),
      from: answer.from,
      to: answer.to,
      source: 0,
      value: answer.input,
    });
    if (failure === null) {
      input.focus();
      input.select();
    } else if (dialogOnError) {
      showError(failure);
    }
  }

  function phraseKey(event) {
    if (event.isComposing) return; // the keys belong to the input method
    const count = shown.length;
    if (event.key === 'ArrowDown' && count > 0) pointAt((active + 1) % count);
    else if (event.key === 'ArrowUp' && count > 0) pointAt((active - 1 + count) % count);
    else if (event.key === 'Enter' && count > 0) openAnswer(shown[Math.max(active, 0)]);
    else if (event.key === 'Escape' && count > 0) listAnswers([]);
    else return;
    event.preventDefault();
  }

  // ---- wiring -------------------------------------------------------------

  function connect() {
    for (const list of lists)
      list.addEventListener('change', () => {
        changed();
        focusBox();
      });
    boxes.forEach((box, index) => {
      box.addEventListener('input', () => {
        source = index;
        typing = true;
        changed();
        typing = false;
      });
      box.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing) return;
        event.preventDefault();
        enter(index);
      });
      // Entering the box from another control of the window selects its
      // text; coming back from the error box or another window does not.
      box.addEventListener('focus', (event) => {
        if (event.relatedTarget && element('window').contains(event.relatedTarget)) box.select();
      });
    });
    element('error-ok').addEventListener('click', () => dialog.close());
    // After an error the value is selected, so that typing replaces it.
    dialog.addEventListener('close', () => {
      boxes[source].focus();
      boxes[source].select();
    });
    phrase.addEventListener('input', readPhrase);
    phrase.addEventListener('keydown', phraseKey);
    phrase.addEventListener('blur', () => listAnswers([]));
    unitRows.addEventListener('keydown', unitRowKey);
    element('swap').addEventListener('click', swap);
    element('copy').addEventListener('click', () => copy(false));
    element('copy-unit').addEventListener('click', () => copy(true));
    element('clear-recent').addEventListener('click', clearRecent);
    window.addEventListener('popstate', () => {
      clearTimeout(settleTimer);
      if (!openAddress(location.hash)) windowStart();
    });
    window.addEventListener('languagechange', () => { marks = browserMarks(); });
  }

  function enableControls() {
    for (const control of document.querySelectorAll('#window :disabled')) control.disabled = false;
    element('loading').hidden = true;
    element('window').setAttribute('aria-busy', 'false');
  }

  // The last visit's conversion, unless the address names one.
  function firstConversion() {
    const last = stored(storedLast, null);
    if (openAddress(location.hash)) {
      // opened as the link says
    } else if (typeof last === 'string' && openAddress(last)) {
      history.replaceState(null, '', last);
    } else {
      windowStart();
    }
    boxes[source].focus();
    boxes[source].select();
  }

  async function start() {
    try {
      core = await createMevrano({ locateFile: (file) => file });
    } catch {
      failed();
      return;
    }
    marks = browserMarks();
    catalogue = JSON.parse(core.ccall('mevrano_catalogue', 'string', [], []));
    setTexts(catalogue.texts);
    buildGrid();
    connect();
    enableControls();
    addsLater = true;
    firstConversion();
    addsLater = false;
    clearTimeout(settleTimer); // what the page opened on is in the address already
    performance.mark('mevrano-ready');
    requestAnimationFrame(() => setTimeout(() => {
      showUnits();
      showHow();
      showRecent();
      document.documentElement.dataset.ready = 'true';
      performance.mark('mevrano-complete');
    }));
  }

  // Without the module the page can do nothing: it says so in words.
  function failed() {
    element('loading').hidden = true;
    element('load-failed').hidden = false;
    element('window').setAttribute('aria-busy', 'false');
    document.documentElement.dataset.ready = 'failed';
  }

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  start();
})();
