// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The address holds the conversion once typing pauses, so that a link opens
// on it and the back button steps through changes; the last conversion
// returns on the next visit, and the recent ones (at most 20) are listed
// until cleared. Nothing else is stored.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';
import { closeCheckingErrors, openPage, referenceAnswer, sharedBrowser } from './page_harness.mjs';

const shared = sharedBrowser();
const opened = [];

afterEach(async () => {
  for (const shown of opened.splice(0)) await closeCheckingErrors(shown);
});

async function open(address = '', options = {}) {
  const shown = await openPage(shared.browser, shared.server.url + address, options);
  opened.push(shown);
  return shown.page;
}

const value = (page, id) => page.$eval(`#${id}`, (box) => box.value);
const hash = (page) => page.evaluate(() => decodeURIComponent(location.hash));

async function typeInto(page, id, typed) {
  await page.$eval(`#${id}`, (box) => { box.value = ''; });
  await page.focus(`#${id}`);
  await page.keyboard.type(typed);
}

async function settled(page, address) {
  await page.waitForFunction((a) => decodeURIComponent(location.hash) === a, { timeout: 3000 }, address);
}

async function openPhrase(page, phrase) {
  await typeInto(page, 'phrase', phrase);
  await page.keyboard.press('Enter');
}

test('the address takes the conversion once typing pauses, not on every key', async () => {
  const page = await open();
  const before = await page.evaluate(() => history.length);
  await openPhrase(page, '3평 m²');
  await typeInto(page, 'input', '31415926535');
  assert.equal(await hash(page), '', 'the address changed while typing');
  await settled(page, '#면적/평/m²/31415926535');
  assert.equal(await page.evaluate(() => history.length), before + 1, 'one step for the whole value');
});

// [address, locale, what the page then shows: title, from, to, input, output]
const linkCases = [
  ['#면적/평/m²/3', 'en-US', ['면적', '평', 'm²', '3', referenceAnswer(2, 20, 6, '3')]],
  ['#면적/평/m²/1.5', 'de-DE', ['면적', '평', 'm²', '1,5', referenceAnswer(2, 20, 6, '1,5', { comma: true })]],
  ['#길이/meter/feet//3', 'en-US', ['길이', 'meter', 'feet', referenceAnswer(1, 7, 4, '3'), '3']],
  ['#3평 m²', 'en-US', ['면적', '평', 'm²', '3', '9.917355']],
  ['#온도', 'en-US', ['온도', '섭씨[C]', '섭씨[C]', '', '']],
];

for (const [address, locale, expected] of linkCases) {
  test(`a link to ${address} in ${locale} opens on its conversion`, async () => {
    const page = await open(encodeURI(address), { locale });
    const shown = [await page.$eval('#title', (t) => t.textContent),
      await page.$eval('#from', (l) => l.value), await page.$eval('#to', (l) => l.value),
      await value(page, 'input'), await value(page, 'output')];
    assert.deepEqual(shown, expected);
    assert.ok(!await page.$eval('#error', (dialog) => dialog.open));
  });
}

test('a link the page cannot read opens the window as it starts, and one with markup shows it as text', async () => {
  let page = await open(encodeURI('#없는/x/y/1'));
  assert.equal(await page.$eval('#title', (t) => t.textContent), '길이');
  assert.equal(await value(page, 'input'), '1');
  page = await open(encodeURI('#길이/meter/feet/<img src=x onerror=alert(1)>'));
  assert.equal(`error: ${await page.$eval('#input-error', (p) => p.textContent)}`,
    referenceAnswer(1, 4, 7, '<img src=x onerror=alert(1)>'));
  assert.equal(await page.$$eval('img', (images) => images.length), 0);
});

test('a value typed in a comma locale is shared with the point', async () => {
  const page = await open('', { locale: 'de-DE' });
  await openPhrase(page, '3평 m²');
  await typeInto(page, 'input', '1,5');
  await settled(page, '#면적/평/m²/1.5');
});

test('the back button steps through the changes', async () => {
  const page = await open();
  await openPhrase(page, '3평 m²');
  await settled(page, '#면적/평/m²/3');
  await page.select('#to', 'ft²');
  await settled(page, '#면적/평/ft²/3');
  await typeInto(page, 'input', '10');
  await page.keyboard.press('Enter');
  await settled(page, '#면적/평/ft²/10');
  for (const [address, to, typed] of [['#면적/평/ft²/3', 'ft²', '3'], ['#면적/평/m²/3', 'm²', '3']]) {
    await page.goBack();
    assert.equal(await hash(page), address);
    assert.equal(await page.$eval('#to', (l) => l.value), to);
    assert.equal(await value(page, 'input'), typed);
  }
  await page.goBack();
  assert.equal(await page.$eval('#title', (t) => t.textContent), '길이', 'back to the start');
  await page.goForward();
  assert.equal(await value(page, 'output'), '9.917355');
});

test('the next visit opens on the last conversion; the recent ones are listed, at most 20', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    let page = await open('', { context });
    await openPhrase(page, '3평 m²');
    for (let i = 1; i <= 22; ++i) {
      await typeInto(page, 'input', String(i));
      await page.keyboard.press('Enter');
    }
    await page.close();
    page = await open('', { context });
    assert.equal(await hash(page), '#면적/평/m²/22');
    assert.equal(await value(page, 'input'), '22');
    assert.equal(await value(page, 'output'), referenceAnswer(2, 20, 6, '22'));
    const recent = await page.$$eval('#recent button', (all) => all.map((b) => b.firstChild.textContent));
    assert.equal(recent.length, 20);
    assert.equal(recent[0], `22 평 = ${referenceAnswer(2, 20, 6, '22')} m²`);
    assert.equal(recent[19], `3 평 = ${referenceAnswer(2, 20, 6, '3')} m²`);
    // A recent one opens its conversion.
    await page.click('#recent li:nth-child(5) button');
    assert.equal(await value(page, 'input'), '18');
    // What is stored, and that the button clears it.
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage).sort()), ['mevrano.last', 'mevrano.recent']);
    assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).length), 0);
    assert.equal(await page.evaluate(() => document.cookie), '');
    await page.click('#clear-recent');
    assert.equal(await page.$$eval('#recent li', (all) => all.length), 0);
    assert.ok(await page.$eval('#recent-empty', (p) => !p.hidden));
    assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), []);
    await page.close();
    page = await open('', { context });
    assert.equal(await page.$eval('#title', (t) => t.textContent), '길이', 'nothing remembered');
  } finally {
    await context.close();
  }
});

test('what another build or a hand left in the storage is passed over', async () => {
  const context = await shared.browser.createBrowserContext();
  try {
    let page = await open('', { context });
    await page.evaluate(() => {
      localStorage.setItem('mevrano.last', '42');
      localStorage.setItem('mevrano.recent', '{"not":"a list"}');
    });
    await page.close();
    page = await open('', { context });
    assert.equal(await page.$eval('#title', (t) => t.textContent), '길이');
    assert.equal(await page.$$eval('#recent li', (all) => all.length), 0);
    await page.evaluate(() => localStorage.setItem('mevrano.recent', '[7, "#면적/평/m²/3", "#없는/x"]'));
    await page.close();
    page = await open('', { context });
    assert.deepEqual(await page.$$eval('#recent button', (all) => all.map((b) => b.firstChild.textContent)),
      [`3 평 = ${referenceAnswer(2, 20, 6, '3')} m²`]);
  } finally {
    await context.close();
  }
});
