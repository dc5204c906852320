// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A value that fails leaves no result of another conversion on show, and a
// typed text reaches the converter whole, a NUL within it too.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { closeCheckingErrors, openPage, referenceBatch, referencePhraseInput, sharedBrowser } from './page_harness.mjs';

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

async function closeDialog() {
  if (await dialogOpen()) await page.keyboard.press('Escape');
}

async function openPhrase(phrase) {
  await page.$eval('#phrase', (box) => { box.value = ''; });
  await page.focus('#phrase');
  await page.keyboard.type(phrase);
  await page.keyboard.press('Enter');
}

// As a paste does: the text put into the focused box as one edit.
async function paste(id, textPasted) {
  await page.$eval(`#${id}`, (box) => { box.value = ''; });
  await page.focus(`#${id}`);
  await page.evaluate((t) => document.execCommand('insertText', false, t), textPasted);
}

async function selectUnit(id, name) {
  await page.select(`#${id}`, name);
}

// Each starts from 3 평 in m² on show, then makes a value fail under other
// units: the result box and the announcement are then empty.
const staleCases = [
  ['a phrase answer whose value fails', async () => openPhrase('1e5000 m to ft')],
  ['a unit chosen with a value that fails', async () => {
    await paste('input', 'x');
    await closeDialog();
    await selectUnit('to', 'mm²');
  }],
  ['a category chosen with a value that fails', async () => {
    await paste('input', 'x');
    await closeDialog();
    await page.click('#grid button[data-code="1"]');
  }],
];

for (const [name, fail] of staleCases) {
  test(`no result of other units stays on show after ${name}`, async () => {
    await openPhrase('3평 m²');
    assert.equal(await value('output'), '9.917355');
    assert.equal(await text('result'), '9.917355 m²');
    await fail();
    await closeDialog();
    assert.equal(await value('output'), '', 'the result box');
    assert.equal(await text('result'), '', 'the announcement');
  });
}

test('the phrase answer that fails still opens its units and says why', async () => {
  await openPhrase('1e5000 m to ft');
  assert.equal(await text('title'), '길이');
  assert.equal(await page.$eval('#from', (l) => l.value), 'meter');
  assert.equal(await page.$eval('#to', (l) => l.value), 'feet');
  assert.ok(await dialogOpen());
  assert.equal(`error: ${await text('error-text')}`, referenceBatch(1, 0, 1, '1e5000'));
  await closeDialog();
});

test('a NUL within the value is part of it, as the converter reads it', async () => {
  await selectUnit('to', 'feet');
  await paste('input', '1\u00002');
  assert.equal(await value('input'), '1\u00002', 'the box kept the text');
  await page.keyboard.press('Enter');
  assert.ok(await dialogOpen());
  const expected = referenceBatch(1, 0, 1, '1\u00002');
  assert.match(expected, /^error: /);
  assert.equal(`error: ${await text('error-text')}`, expected);
  await closeDialog();
});

test('a NUL within a phrase is part of it, as the converter reads it', async () => {
  await paste('phrase', '1\u00002 m ft');
  const expected = referencePhraseInput('1\u00002 m ft');
  assert.match(expected[0], /^error: /);
  assert.equal(`error: ${await text('phrase-hint')}`, expected[0]);
  assert.ok(await page.$eval('#answers', (list) => list.hidden));
});
