// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of every unit shows the typed value in each with the
// converter's digits, each row choosing its unit as the target; the line
// under the result says how it is made. Both at a phone's width too.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { closeCheckingErrors, openPage, phone, referenceAnswer, referenceList, sharedBrowser } from './page_harness.mjs';

const shared = sharedBrowser();
let page;
let errors;

afterEach(() => closeCheckingErrors({ page, errors }));

async function open(options) {
  ({ page, errors } = await openPage(shared.browser, shared.server.url, options));
}

async function setUp(code, from, to, typed) {
  await page.click(`#grid button[data-code="${code}"]`);
  for (const [id, index] of [['from', from], ['to', to]])
    await page.select(`#${id}`, await page.$eval(`#${id}`, (list, i) => list.options[i].value, index));
  await page.$eval('#input', (box) => { box.value = ''; });
  await page.focus('#input');
  await page.keyboard.type(typed);
}

const rows = () => page.$$eval('#units button', (all) => all.map((b) =>
  [b.querySelector('.unit-name').textContent, b.querySelector('.unit-value').textContent,
    b.getAttribute('aria-pressed')]));

// [category, from, to, typed]
const tableCases = [
  [2, 20, 6, '3'], // 평: every area unit
  [15, 0, 1, '100'], // temperatures by formula
  [1, 4, 0, '1e4930'], // some units overflow, the others hold it
  [10, 0, 1, '0,5'], // no number: every row empty, the reason under the box
  [1, 0, 0, ''],
];

test('every unit shows the converter\'s digits for the typed value', async () => {
  await open();
  for (const [code, from, to, typed] of tableCases) {
    await setUp(code, from, to, typed);
    const units = referenceList(code).map(([, name]) => name);
    const expected = units.map((name, i) => {
      const answer = referenceAnswer(code, from, i, typed);
      const failed = answer.startsWith('error: ');
      const shown = failed && referenceAnswer(code, from, from, typed).startsWith('error: ') ? '' : answer.replace(/^error: /, '');
      return [name, shown, String(i === to)];
    });
    assert.deepEqual(await rows(), expected, JSON.stringify([code, from, to, typed]));
  }
});

test('a row sets the target unit and converts; arrow keys stay within the rows', async () => {
  await open();
  await setUp(2, 20, 6, '3');
  await page.click('#units li:nth-child(10) button'); // ft²
  assert.equal(await page.$eval('#to', (list) => list.selectedIndex), 9);
  assert.equal(await page.$eval('#output', (box) => box.value), referenceAnswer(2, 20, 9, '3'));
  const focusedRow = () => page.evaluate(() =>
    [...document.querySelectorAll('#units button')].indexOf(document.activeElement));
  assert.equal(await focusedRow(), 9);
  for (const [key, row] of [['ArrowDown', 10], ['ArrowDown', 11], ['ArrowUp', 10], ['End', 21],
    ['ArrowDown', 21], ['Home', 0], ['ArrowUp', 0]]) {
    await page.keyboard.press(key);
    assert.equal(await focusedRow(), row, key);
  }
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#to', (list) => list.selectedIndex), 0);
  // Only one row is a Tab stop: Tab leaves the table.
  await page.keyboard.press('Tab');
  assert.equal(await focusedRow(), -1);
});

test('how the result is made: one of each unit in the other, or the formulas', async () => {
  await open();
  const how = () => page.$eval('#how', (line) => line.textContent);
  await setUp(2, 20, 6, '3');
  assert.equal(await how(), `1 평 = ${referenceAnswer(2, 20, 6, '1')} m² · 1 m² = ${referenceAnswer(2, 6, 20, '1')} 평`);
  assert.equal(await how(), '1 평 = 3.305785 m² · 1 m² = 0.3025 평');
  await setUp(15, 0, 1, '100');
  assert.equal(await how(), 'F = C × 9/5 + 32 · C = (F − 32) × 5/9');
  await page.select('#to', '절대[K]');
  assert.equal(await how(), 'K = C + 273 · C = K − 273');
});

test('the digits in a comma locale are the converter\'s in one', async () => {
  await open({ locale: 'de-DE' });
  await setUp(2, 20, 6, '1,5');
  const shown = await rows();
  assert.equal(shown[6][1], referenceAnswer(2, 20, 6, '1,5', { comma: true }));
  assert.equal(await page.$eval('#how', (line) => line.textContent), '1 평 = 3,305785 m² · 1 m² = 0,3025 평');
});

test('at a phone\'s width the rows and the list rows are a finger tall, and fit', async () => {
  await open({ size: phone });
  await setUp(2, 20, 6, '3');
  const heights = await page.$$eval('#units button, #from option, #to option', (all) =>
    all.map((e) => Math.round(e.getBoundingClientRect().height)));
  assert.ok(heights.every((h) => h >= 44), `row heights ${[...new Set(heights)]}`);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
  // Name and value side by side on one line, the value not cut.
  const fits = await page.$$eval('#units button', (all) => all.every((b) => {
    const [name, figure] = [b.children[0].getBoundingClientRect(), b.children[1].getBoundingClientRect()];
    return figure.right <= b.getBoundingClientRect().right && name.right <= figure.left;
  }));
  assert.ok(fits);
});
