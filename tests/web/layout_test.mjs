// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page at a phone's and a desktop's width, light and dark: nothing wider
// than the screen, touch-sized targets on the phone, the grid beside the
// converter on the desktop. The screenshots are kept as artefacts. And the
// browser finds it installable.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { artefacts, desktop, openPage, phone, sharedBrowser } from './page_harness.mjs';

const shared = sharedBrowser();
mkdirSync(artefacts, { recursive: true });

// Every control a finger has to hit, as [name, width, height].
const targets = (page) => page.$$eval('button, input, select, a, [role="option"]', (all) =>
  all.filter((e) => e.getClientRects().length > 0).map((e) => {
    const box = e.getBoundingClientRect();
    return [e.id || e.textContent, Math.round(box.width), Math.round(box.height)];
  }));

for (const [width, size] of [['phone', phone], ['desktop', desktop]]) {
  for (const scheme of ['light', 'dark']) {
    test(`${width} width, ${scheme}`, async () => {
      const { page, errors } = await openPage(shared.browser, shared.server.url, { scheme, size });
      await page.evaluate(() => document.fonts.ready);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
        'wider than the screen');
      const background = await page.$eval('body', (body) => getComputedStyle(body).backgroundColor);
      const [r, g, b] = background.match(/\d+/g).map(Number);
      assert.equal(r + g + b > 3 * 128, scheme === 'light', `background ${background}`);
      const grid = await page.$eval('#grid', (e) => e.getBoundingClientRect().toJSON());
      const converter = await page.$eval('.converter', (e) => e.getBoundingClientRect().toJSON());
      if (width === 'phone') {
        for (const [name, w, h] of await targets(page))
          assert.ok(w >= 44 && h >= 44, `${name} is ${w}×${h}`);
        assert.ok(grid.top >= converter.bottom, 'the grid comes after the converter');
      } else {
        assert.ok(grid.right <= converter.left, 'the grid stands left of the converter');
      }
      // The picture shows a conversion, opened from the phrase box.
      await page.type('#phrase', '3평 m²');
      await page.keyboard.press('Enter');
      await page.screenshot({ path: path.join(artefacts, `web-${width}-${scheme}.png`), fullPage: true });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

// A shared link opened at each width, light and dark: the conversion, how
// it is made and every unit, all within the screen's width.
for (const [width, size] of [['phone', phone], ['desktop', desktop]]) {
  for (const scheme of ['light', 'dark']) {
    test(`a shared link at ${width} width, ${scheme}`, async () => {
      const { page, errors } = await openPage(shared.browser, `${shared.server.url}${encodeURI('#면적/평/m²/30')}`,
        { scheme, size });
      await page.evaluate(() => document.fonts.ready);
      assert.equal(await page.$eval('#output', (box) => box.value), '99.17355');
      assert.ok(await page.$eval('#units', (list) => list.checkVisibility() && list.children.length === 22));
      assert.ok(await page.$eval('#how', (line) => line.checkVisibility()));
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
        'wider than the screen');
      await page.screenshot({ path: path.join(artefacts, `web-link-${width}-${scheme}.png`), fullPage: true });
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
}

test('the browser finds the page installable', async () => {
  // Not in a private context of its own, where nothing is installable.
  const context = shared.browser.defaultBrowserContext();
  const { page, errors } = await openPage(shared.browser, shared.server.url, { context });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.createCDPSession();
  assert.deepEqual((await session.send('Page.getAppManifest')).errors, []);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  assert.deepEqual(errors, []);
  await page.close();
});
