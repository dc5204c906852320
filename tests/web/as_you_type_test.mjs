// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page converts as one types, into either box, with the converter's
// digits; an error shows under the box while typing and in the error box
// only on Enter; the swap button exchanges the units and the values.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { closeCheckingErrors, openPage, referenceAnswer, sharedBrowser } from './page_harness.mjs';

const shared = sharedBrowser();
let page;
let errors;

beforeEach(async () => {
  ({ page, errors } = await openPage(shared.browser, shared.server.url));
});
afterEach(() => closeCheckingErrors({ page, errors }));

const value = (id) => page.$eval(`#${id}`, (box) => box.value);
const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
const dialogOpen = () => page.$eval('#error', (dialog) => dialog.open);
const unitIndex = (id) => page.$eval(`#${id}`, (list) => list.selectedIndex);

async function setUp(code, from, to) {
  await page.click(`#grid button[data-code="${code}"]`);
  for (const [id, index] of [['from', from], ['to', to]])
    await page.select(`#${id}`, await page.$eval(`#${id}`, (list, i) => list.options[i].value, index));
}

async function typeInto(id, typed) {
  await page.$eval(`#${id}`, (box) => { box.value = ''; });
  await page.focus(`#${id}`);
  await page.keyboard.type(typed);
}

// [category, from, to, typed]: a result or a failure, typed key by key.
const typedCases = [
  [2, 20, 6, '3'], // 평 to m²
  [1, 4, 7, '123456789'],
  [15, 0, 1, '-40'], // by formula
  [1, 4, 0, '1e4930'], // overflows only with the last key
  [1, 0, 4, '1.5.5'],
  [1, 0, 4, 'abc'],
];

for (const [box, other, forwards] of [['input', 'output', true], ['output', 'input', false]]) {
  test(`typing into ${box} converts each key into ${other}, errors under the box`, async () => {
    for (const [code, from, to, typed] of typedCases) {
      await setUp(code, from, to);
      await typeInto(box, typed);
      const expected = forwards ? referenceAnswer(code, from, to, typed) : referenceAnswer(code, to, from, typed);
      const row = JSON.stringify([code, from, to, typed]);
      assert.ok(!await dialogOpen(), `no error box while typing ${row}`);
      if (expected.startsWith('error: ')) {
        assert.equal(`error: ${await text(`${box}-error`)}`, expected, row);
        assert.equal(await page.$eval(`#${box}`, (b) => b.getAttribute('aria-invalid')), 'true');
      } else {
        assert.equal(await value(other), expected, row);
        assert.equal(await text(`${box}-error`), '', row);
        // Announced once typing pauses.
        const unit = await page.$eval(`#${forwards ? 'to' : 'from'}`, (list) => list.value);
        await page.waitForFunction((t) => document.getElementById('result').textContent === t, {},
          `${expected} ${unit}`);
      }
    }
  });
}

test('the error box opens on Enter only, and leaves the value selected', async () => {
  for (const box of ['input', 'output']) {
    await typeInto(box, '12x');
    assert.ok(!await dialogOpen());
    await page.keyboard.press('Enter');
    assert.ok(await dialogOpen());
    assert.equal(`error: ${await text('error-text')}`, referenceAnswer(1, 0, 0, '12x'));
    await page.keyboard.press('Escape');
    // The dialog's close event comes as a task of its own after the key.
    await page.waitForFunction((id) => document.activeElement.id === id
      && document.activeElement.selectionStart === 0 && document.activeElement.selectionEnd === 3,
    { timeout: 5000 }, box).catch(() => {});
    assert.equal(await page.evaluate(() => document.activeElement.id), box);
    assert.deepEqual(await page.$eval(`#${box}`, (b) => [b.selectionStart, b.selectionEnd]), [0, 3]);
    await page.keyboard.type('7');
    assert.equal(await value(box), '7', 'typing replaced the value');
  }
});

test('a unit chosen converts the value at once, either way', async () => {
  await setUp(1, 4, 7);
  await typeInto('input', '2');
  await page.select('#to', 'inch');
  assert.equal(await value('output'), referenceAnswer(1, 4, 6, '2'));
  await typeInto('output', '10');
  await page.select('#from', 'cm');
  assert.equal(await value('input'), referenceAnswer(1, 6, 3, '10'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'output');
});

test('swap exchanges the units and the values, the typed value still the one converted', async () => {
  await setUp(1, 4, 7); // meter to feet
  await typeInto('input', '1');
  const feet = await value('output');
  await page.click('#swap');
  assert.deepEqual([await unitIndex('from'), await unitIndex('to')], [7, 4]);
  assert.deepEqual([await value('input'), await value('output')], [feet, '1']);
  assert.equal(await text('result'), `${feet} feet`);
  // Swapped back, the page is where it was.
  await page.click('#swap');
  assert.deepEqual([await unitIndex('from'), await unitIndex('to')], [4, 7]);
  assert.deepEqual([await value('input'), await value('output')], ['1', feet]);
  // A value typed after a swap converts as the lists now say.
  await page.click('#swap');
  await typeInto('input', '3');
  assert.equal(await value('output'), referenceAnswer(1, 7, 4, '3'));
});
