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
  const lists = [element('from'), element('to')];
  const phrase = element('phrase');
  const answers = element('answers');
  const dialog = element('error');

  let core = null;
  let catalogue = null;
  let current = null; // the category on show
  let marks = ['.', ','];
  let shown = []; // the phrase answers listed
  let active = -1; // the answer the arrow keys point at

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

  const convertAnswer = (code, from, to, text) =>
    ask('mevrano_convert', ['number', 'number', 'number', 'string', 'string', 'string'],
      [code, from, to, text, ...marks]);

  const phraseAnswers = (text) =>
    ask('mevrano_phrase', ['string', 'string', 'string'], [text, ...marks]);

  // ---- the window ---------------------------------------------------------

  function showError(text) {
    element('error-text').textContent = text;
    if (!dialog.open) dialog.showModal();
  }

  function focusInput() {
    if (document.activeElement !== input) input.focus();
  }

  // The output box shows the result, or keeps its text when the value fails.
  function convert() {
    if (input.value === '') {
      output.value = '';
      element('result').textContent = '';
      return true;
    }
    const answer = convertAnswer(current.code, lists[0].selectedIndex, lists[1].selectedIndex,
      input.value);
    if ('error' in answer) {
      showError(answer.error);
      return false;
    }
    output.value = answer.result;
    element('result').textContent = `${answer.result} ${lists[1].value}`;
    return true;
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
    if (convert()) focusInput();
  }

  function enter() {
    if (!convert()) return;
    input.select();
    focusInput();
  }

  function buildGrid() {
    const grid = element('grid');
    for (const category of catalogue.grid) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = category.caption;
      button.dataset.code = String(category.code);
      button.addEventListener('click', () => chooseCategory(category));
      grid.append(button);
    }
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
  function openAnswer(answer) {
    listAnswers([]);
    fillLists(catalogue.grid.find((category) => category.code === answer.code));
    lists[0].selectedIndex = answer.from;
    lists[1].selectedIndex = answer.to;
    input.value = answer.input;
    if (convert()) {
      input.focus();
      input.select();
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
        if (convert()) focusInput();
      });
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      enter();
    });
    // Entering the box from another control of the window selects its text;
    // coming back from the error box or another window does not.
    input.addEventListener('focus', (event) => {
      if (event.relatedTarget && element('window').contains(event.relatedTarget)) input.select();
    });
    // A click never places the caret in the output box; Tab still reaches it.
    output.addEventListener('mousedown', (event) => event.preventDefault());
    element('error-ok').addEventListener('click', () => dialog.close());
    phrase.addEventListener('input', readPhrase);
    phrase.addEventListener('keydown', phraseKey);
    phrase.addEventListener('blur', () => listAnswers([]));
    window.addEventListener('languagechange', () => { marks = browserMarks(); });
  }

  async function start() {
    core = await createMevrano({ locateFile: (file) => file });
    marks = browserMarks();
    catalogue = JSON.parse(core.ccall('mevrano_catalogue', 'string', [], []));
    setTexts(catalogue.texts);
    buildGrid();
    connect();
    fillLists(catalogue.grid.find((category) => category.code === catalogue.start));
    input.value = '1';
    input.focus();
    input.select();
    element('window').setAttribute('aria-busy', 'false');
    document.documentElement.dataset.ready = 'true';
    performance.mark('mevrano-ready');
  }

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  start().catch((failure) => showError(String(failure)));
})();
