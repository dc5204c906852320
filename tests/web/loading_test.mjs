// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before its module has loaded the page reads as the window, its controls
// disabled under a short note; without script, or when the module cannot
// load, it says so in Korean.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, referenceList, sharedBrowser } from './page_harness.mjs';

const shared = sharedBrowser();

const visible = (page, selector) => page.$eval(selector, (e) => e.checkVisibility());

// What the page shows of the window without its module.
async function windowDrawn(page) {
  const captions = new Map(referenceList().map(([code, caption]) => [Number(code), caption]));
  assert.equal(await page.$eval('#title', (t) => t.textContent), '길이');
  assert.equal(await page.$eval('#input-label', (t) => t.textContent), '변환전의 값');
  assert.equal(await page.$eval('#output-label', (t) => t.textContent), '변환후의 값');
  assert.equal(await page.$eval('#chooser', (t) => t.textContent), '도량형 선택');
  assert.equal(await page.$eval('#from', (l) => l.getAttribute('aria-label')), '변환전 단위');
  const grid = await page.$$eval('#grid button', (all) => all.map((b) => [Number(b.dataset.code), b.textContent]));
  assert.equal(grid.length, 39);
  for (const [code, caption] of grid) assert.equal(caption, captions.get(code));
  const units = referenceList(1).map(([, name]) => name);
  for (const id of ['from', 'to'])
    assert.deepEqual(await page.$eval(`#${id}`, (list) => [...list.options].map((o) => o.text)), units);
  const enabled = await page.$$eval('#window input, #window select, #window button',
    (all) => all.filter((c) => !c.disabled).map((c) => c.id || c.textContent));
  assert.deepEqual(enabled, [], 'controls enabled without the module');
}

test('before the module has loaded the window is drawn, disabled, with a note', async () => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (request.url().endsWith('.wasm')) await held;
    await request.continue();
  });
  await page.goto(shared.server.url, { waitUntil: 'domcontentloaded' });
  await windowDrawn(page);
  assert.ok(await visible(page, '#loading'));
  assert.equal(await page.$eval('#loading', (p) => p.textContent), '불러오는 중…');
  release();
  await page.waitForSelector('html[data-ready="true"]');
  assert.ok(!await visible(page, '#loading'));
  assert.equal(await page.$$eval('#window :disabled', (all) => all.length), 0);
  await context.close();
});

test('without script the page says in Korean that it needs it', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(shared.server.url, { waitUntil: 'load' });
  await windowDrawn(page);
  const notice = await page.$eval('noscript', (n) => n.textContent);
  assert.match(notice, /자바스크립트/);
  assert.ok(await page.evaluate(() => document.body.innerText.includes('자바스크립트')), 'the notice is shown');
  assert.ok(!await page.evaluate(() => document.body.innerText.includes('불러오는 중')), 'no loading note');
  await context.close();
});

for (const [what, file] of [['module', 'mevrano-web.wasm'], ['module\'s script', 'mevrano-web.js']]) {
  test(`when the ${what} cannot load the page says so in Korean`, async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error.message));
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().endsWith(file) ? request.abort() : request.continue()));
    await page.goto(shared.server.url, { waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="failed"]');
    assert.ok(await visible(page, '#load-failed'));
    assert.match(await page.$eval('#load-failed', (p) => p.textContent), /불러오지 못했습니다/);
    assert.ok(!await visible(page, '#loading'));
    assert.ok(!await page.$eval('#error', (dialog) => dialog.open), 'no error box');
    assert.ok(!await page.evaluate(() => /TypeError|Failed to fetch/.test(document.body.innerText)));
    assert.deepEqual(pageErrors, []);
    await context.close();
  });
}
