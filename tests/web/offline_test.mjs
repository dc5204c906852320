// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// After the first visit the page opens and converts with the network cut:
// the server gone and the browser offline.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launch, openPage, referenceAnswer, serve } from './page_harness.mjs';

test('the page opens and converts offline after the first visit', async () => {
  const server = await serve();
  const browser = await launch();
  try {
    const { page, errors } = await openPage(browser, server.url);
    // The worker has installed, keeping every file, once it is ready.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await server.stop();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('html[data-ready="true"]');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await page.click('#grid button[data-code="2"]');
    await page.select('#to', 'hm²');
    await page.$eval('#input', (box) => { box.value = '3'; });
    await page.focus('#input');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#output', (box) => box.value), referenceAnswer(2, 0, 1, '3'));
    // The font came from the cache too.
    assert.ok(await page.evaluate(async () => {
      await document.fonts.ready;
      return document.fonts.check('16px "Mevrano Hangul"', '길이');
    }));
    // So did the help.
    assert.equal(await page.evaluate(async () => (await fetch('help.html')).status), 200);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.stop();
  }
});
