// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page behaves as the window: its controls and names, the category
// buttons, the unit lists, the keyboard, the error box and the phrase box.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import {
  closeCheckingErrors, openPage, referenceAnswer, referenceList, referencePhrase, referencePhraseError, sharedBrowser,
} from './page_harness.mjs';

// The window's grid order: the codes', with 24 and 25 in each other's places.
const gridOrder = [...Array(39).keys()].map((i) => i + 1);
[gridOrder[23], gridOrder[24]] = [25, 24];

const shared = sharedBrowser();
let page;
let errors;
let requests;

beforeEach(async () => {
  ({ page, errors } = await openPage(shared.browser, shared.server.url));
  // Once loaded, the page asks the network for nothing.
  requests = [];
  page.on('request', (request) => requests.push(request.url()));
});
afterEach(async () => {
  assert.deepEqual(requests, [], 'the page made requests after loading');
  await closeCheckingErrors({ page, errors });
});

const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
const value = (id) => page.$eval(`#${id}`, (box) => box.value);
const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
const chosen = (id) => page.$eval(`#${id}`, (list) => [list.selectedIndex, list.selectedOptions.length]);
const selection = () => page.$eval('#input', (box) => [box.selectionStart, box.selectionEnd, box.value.length]);
const aria = (role, name) => page.$(`::-p-aria([name="${name}"][role="${role}"])`);

async function typeValue(textTyped) {
  await page.$eval('#input', (box) => { box.value = ''; });
  await page.focus('#input');
  await page.keyboard.type(textTyped);
}

test('every control carries the window\'s accessible name', async () => {
  for (const [role, name] of [
    ['listbox', '변환전 단위'], ['listbox', '변환후 단위'], ['textbox', '변환전의 값'],
    ['textbox', '변환후의 값'], ['combobox', '빠른 변환'], ['status', ''],
  ])
    assert.ok(role === 'status' ? await page.$('[role="status"][aria-live="polite"]') : await aria(role, name),
      `${role} ${name}`);
  const captions = new Map(referenceList().map(([code, caption]) => [Number(code), caption]));
  for (const code of gridOrder)
    assert.ok(await aria('button', captions.get(code)), `button ${captions.get(code)}`);
});

test('the category grid holds the window\'s buttons in its order', async () => {
  const captions = new Map(referenceList().map(([code, caption]) => [Number(code), caption]));
  const buttons = await page.$$eval('#grid button', (all) => all.map((b) => [Number(b.dataset.code), b.textContent]));
  assert.deepEqual(buttons, gridOrder.map((code) => [code, captions.get(code)]));
});

test('it starts as the window: length, 1 typed and selected, no result yet', async () => {
  assert.equal(await text('title'), '길이');
  assert.equal(await focused(), 'input');
  assert.deepEqual(await selection(), [0, 1, 1]);
  assert.equal(await value('output'), '');
  assert.deepEqual(await chosen('from'), [0, 1]);
  assert.deepEqual(await chosen('to'), [0, 1]);
});

test('a category button fills both lists, first rows chosen, and converts', async () => {
  await page.click('#grid button[data-code="10"]');
  assert.equal(await text('title'), '에너지 변환');
  const units = referenceList(10).map(([, name]) => name);
  for (const id of ['from', 'to']) {
    assert.deepEqual(await page.$eval(`#${id}`, (list) => [...list.options].map((o) => o.text)), units);
    assert.deepEqual(await chosen(id), [0, 1]);
  }
  assert.equal(await value('output'), referenceAnswer(10, 0, 0, '1'));
  assert.equal(await focused(), 'input');
});

test('a unit chosen from the keyboard converts and returns to the value', async () => {
  await page.focus('#to');
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await chosen('to'), [1, 1]);
  assert.equal(await value('output'), referenceAnswer(1, 0, 1, '1'));
  assert.equal(await focused(), 'input');
  await page.focus('#from');
  await page.keyboard.press('End');
  const last = referenceList(1).length - 1;
  assert.deepEqual(await chosen('from'), [last, 1]);
  assert.equal(await value('output'), referenceAnswer(1, last, 1, '1'));
});

test('Enter converts the value typed and selects it for the next', async () => {
  await page.select('#to', 'meter');
  await typeValue('2.5');
  await page.keyboard.press('Enter');
  assert.equal(await value('output'), referenceAnswer(1, 0, 4, '2.5'));
  assert.deepEqual(await selection(), [0, 3, 3]);
});

test('Tab goes round the window\'s controls in its order', async () => {
  await page.focus('#phrase');
  const order = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused());
  }
  assert.deepEqual(order, ['from', 'to', 'input', 'output', 'help', '길이', '면적', '체적']);
});

test('a value that fails shows the error box, closed from the keyboard', async () => {
  await page.keyboard.press('Enter');
  const before = await value('output');
  for (const close of ['Escape', 'Enter']) {
    await typeValue('<img src=x onerror=alert(1)>');
    await page.keyboard.press('Enter');
    assert.ok(await page.$eval('#error', (dialog) => dialog.open));
    assert.equal(`error: ${await text('error-text')}`,
      referenceAnswer(1, 0, 0, '<img src=x onerror=alert(1)>'));
    assert.equal(await page.$$eval('#error img', (images) => images.length), 0, 'text shown as markup');
    assert.equal(await focused(), 'error-ok');
    await page.keyboard.press(close);
    assert.ok(!await page.$eval('#error', (dialog) => dialog.open), `${close} closes it`);
    assert.equal(await focused(), 'input');
    assert.equal(await value('output'), before, 'the failed value changed the result');
  }
});

test('the phrase box lists the converter\'s answers as one types', async () => {
  for (const phrase of ['3평 m²', '350F', '10 인치를 센티미터로', '1 컵은 몇 ml', '사과 한 근은 몇 그램']) {
    await page.$eval('#phrase', (box) => { box.value = ''; });
    await page.focus('#phrase');
    await page.keyboard.type(phrase);
    const shown = await page.$$eval('#answers [role="option"]', (items) => items.map((i) => i.firstChild.textContent));
    assert.deepEqual(shown, referencePhrase(phrase).map((line) => line.split('\t')[0]), phrase);
    assert.equal(await page.$eval('#phrase', (box) => box.getAttribute('aria-expanded')), 'true');
  }
});

test('choosing an answer sets the window to that conversion', async () => {
  await page.focus('#phrase');
  await page.keyboard.type('3평 m²');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await text('title'), '면적');
  assert.deepEqual(await page.$eval('#from', (l) => l.value), '평');
  assert.deepEqual(await page.$eval('#to', (l) => l.value), 'm²');
  assert.equal(await value('input'), '3');
  assert.equal(await value('output'), '9.917355');
  assert.ok(await page.$eval('#answers', (list) => list.hidden));
  // A second answer, by the mouse.
  await page.$eval('#phrase', (box) => { box.value = ''; });
  await page.focus('#phrase');
  await page.keyboard.type('350F');
  await page.click('#answer-1');
  assert.equal(await text('title'), '온도');
  assert.equal(await value('output'), referencePhrase('350F')[1].split('\t')[0].split(' = ')[1].split(' ')[0]);
});

test('an answer in a unit the lists lack opens the window on its listed unit', async () => {
  await page.$eval('#phrase', (box) => { box.value = ''; });
  await page.focus('#phrase');
  await page.keyboard.type('1 cup to ml');
  assert.equal(await page.$eval('#answer-0', (item) => item.firstChild.textContent), '1 cup(US) = 236.5882 ml');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await text('title'), '체적');
  assert.deepEqual(await page.$eval('#from', (l) => l.value), 'ml');
  assert.deepEqual(await page.$eval('#to', (l) => l.value), 'ml');
  assert.equal(await value('input'), '236.5882365');
  assert.equal(await value('output'), '236.5882');
});

test('a text that is no phrase says why, as the converter does', async () => {
  await page.focus('#phrase');
  await page.keyboard.type('3 quux');
  assert.equal(await text('phrase-hint'), referencePhraseError('3 quux'));
  assert.ok(await page.$eval('#answers', (list) => list.hidden));
  for (let i = 0; i < 6; ++i) await page.keyboard.press('Backspace');
  assert.equal(await text('phrase-hint'), '');
});

test('the page\'s policy refuses inline script and other sites', async () => {
  const refused = await page.evaluate(async () => {
    const seen = [];
    document.addEventListener('securitypolicyviolation', (event) => seen.push(event.violatedDirective));
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.body.append(script);
    const image = new Image();
    image.src = 'https://example.invalid/x.png';
    await new Promise((resolve) => setTimeout(resolve, 200));
    return { inline: window.inlineRan === true, seen: [...new Set(seen)].sort() };
  });
  assert.deepEqual(refused, { inline: false, seen: ['img-src', 'script-src-elem'] });
  // The refusals are reported on the console and the image as failed;
  // nothing else is.
  assert.ok(errors.every((e) => /Content Security Policy|example\.invalid/.test(e)), errors.join('\n'));
  errors.length = 0;
  requests.length = 0;
});
