// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying the result, the result box selectable, the phrase box's names and
// colours, and one theme colour for the page and its manifest.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { afterEach, test } from 'node:test';
import { closeCheckingErrors, openPage, phone, sharedBrowser, site } from './page_harness.mjs';

const shared = sharedBrowser();
let page;
let errors;

afterEach(() => closeCheckingErrors({ page, errors }));

async function open(options) {
  ({ page, errors } = await openPage(shared.browser, shared.server.url, options));
}

async function openPhrase(phrase) {
  await page.focus('#phrase');
  await page.keyboard.type(phrase);
  await page.keyboard.press('Enter');
}

test('the copy buttons copy the result as shown, and with its unit, and say so', async () => {
  await open();
  const session = await page.createCDPSession();
  await session.send('Browser.grantPermissions', {
    origin: new URL(shared.server.url).origin,
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
    browserContextId: page.browserContext().id,
  });
  await openPhrase('3평 m²');
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  for (const [button, expected] of [['#copy', '9.917355'], ['#copy-unit', '9.917355 m²']]) {
    await page.$eval('#copied', (note) => { note.textContent = ''; });
    await page.click(button);
    await page.waitForFunction(() => document.getElementById('copied').textContent !== '');
    assert.equal(await clipboard(), expected, button);
    assert.equal(await page.$eval('#copied', (n) => [n.textContent, n.getAttribute('role'), n.checkVisibility()].join()),
      '복사했습니다,status,true');
  }
});

for (const [how, size] of [['mouse', undefined], ['touch', phone]]) {
  test(`the result box takes a selection by ${how}`, async () => {
    await open(size ? { size } : undefined);
    await openPhrase('3평 m²');
    const box = await page.$eval('#output', (b) => b.getBoundingClientRect().toJSON());
    const [x, y] = [box.x + 10, box.y + box.height / 2];
    if (size) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y, { clickCount: 2 });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'output');
    if (!size) {
      const selected = await page.$eval('#output', (b) => b.value.slice(b.selectionStart, b.selectionEnd));
      assert.equal(selected, '9.917355');
    }
  });
}

test('the phrase answers have a name, and the hint is announced', async () => {
  await open();
  await page.focus('#phrase');
  await page.keyboard.type('3평');
  const snapshot = await page.accessibility.snapshot({ root: await page.$('#answers') });
  assert.equal(snapshot.name, '빠른 변환: 답');
  assert.deepEqual(await page.$eval('#phrase-hint', (h) => [h.getAttribute('role'), h.getAttribute('aria-live')]),
    ['status', 'polite']);
  assert.equal(await page.$eval('#phrase', (p) => p.getAttribute('aria-describedby')), 'phrase-hint');
});

test('the phrase box follows the dark colours', async () => {
  await open({ scheme: 'dark' });
  const [box, text] = await page.$eval('#phrase', (p) => [getComputedStyle(p).backgroundColor, getComputedStyle(p).color]);
  const light = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b) > 3 * 128;
  assert.ok(!light(box), `background ${box}`);
  assert.ok(light(text), `text ${text}`);
});

test('one theme colour, in the page and in the manifest', async () => {
  await open();
  const colours = await page.$$eval('meta[name="theme-color"]', (all) => all.map((m) => m.content));
  const manifest = JSON.parse(readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.deepEqual(colours, [manifest.theme_color]);
});
