// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Values typed into the page give what the command-line converter prints
// for the same category, units and value: the result, or the error box's
// text where the converter prints "error: " and that text.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, referenceAnswer, sharedBrowser } from './page_harness.mjs';

// [category code, from index, to index, value as typed]
const pointCases = [
  [1, 4, 6, '1'], // metre to inch
  [1, 0, 4, '123456789'], // to the scientific form
  [1, 4, 0, '0.00001234'],
  [1, 0, 4, '1e-4940'], // below the smallest subnormal
  [1, 0, 4, '1e-4925'], // a subnormal result
  [1, 4, 4, '0.00012345675'], // rounding to seven digits
  [1, 4, 4, '9999999.5'],
  [1, 4, 4, '0.1000000000000000000000000000001'],
  [1, 4, 0, '1e4930'], // overflow
  [1, 0, 4, '-0'],
  [1, 0, 4, ' 1'],
  [1, 0, 4, '1,234.5'],
  [1, 0, 4, '1.5.5'],
  [1, 0, 4, 'abc'],
  [1, 0, 4, '1e5000'],
  [1, 0, 4, ''],
  [2, 0, 1, '3'],
  [5, 0, 2, '7.5E3'],
  [10, 1, 2, '1'], // energy
  [15, 0, 1, '100'], // Celsius to Fahrenheit, by formula
  [15, 1, 2, '-500'],
  [15, 0, 2, '-273.15'],
  [15, 3, 0, '1e4932'],
  [24, 0, 1, '2'],
  [25, 0, 1, '2'],
  [39, 0, 1, '0.3'],
];

const commaCases = [
  [1, 4, 6, '1,5'],
  [1, 4, 0, '1.234,5'],
  [1, 0, 4, '1.5'],
  [15, 0, 1, '-40,25'],
  [2, 0, 1, 'x,1'],
];

const shared = sharedBrowser();

// Category button, both units, the value, Enter: what the output box or
// the error box then shows, in the converter's words. The box starts empty,
// or the last row's value would be converted (and fail) on each choice.
async function typeIn(page, [code, from, to, value]) {
  await page.$eval('#input', (box) => { box.value = ''; });
  await page.click(`#grid button[data-code="${code}"]`);
  await page.select('#from', await page.$eval('#from', (list, i) => list.options[i].value, from));
  await page.select('#to', await page.$eval('#to', (list, i) => list.options[i].value, to));
  await page.$eval('#input', (box, text) => { box.value = text; }, value);
  await page.focus('#input');
  await page.keyboard.press('Enter');
  if (await page.$eval('#error', (dialog) => dialog.open)) {
    const text = await page.$eval('#error-text', (p) => p.textContent);
    await page.keyboard.press('Escape');
    return `error: ${text}`;
  }
  return page.$eval('#output', (box) => box.value);
}

for (const [name, locale, cases, comma] of [
  ['point', 'en-US', pointCases, false],
  ['comma', 'de-DE', commaCases, true],
]) {
  test(`conversions typed in a ${name} locale equal the converter's`, async () => {
    const { page, errors } = await openPage(shared.browser, shared.server.url, { locale });
    for (const row of cases) {
      const expected = referenceAnswer(...row, { comma });
      assert.equal(await typeIn(page, row), expected, `row ${JSON.stringify(row)}`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}
