// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's size and speed in the headless browser, after
// `bash tools/web.sh --build-only`:
//   node bench/web_page_bench.mjs [RUNS]
// Sizes: every file the page loads but the font, compressed as a static
// host would (gzip -9 and Brotli). First render: from the start of the
// navigation to the page showing the window, on a first visit (a fresh
// browser context, nothing cached), with its first contentful paint (the
// window drawn from the page itself, before the module); then what the page adds to the window,
// drawn a frame later. As you type: one key's worth of work, a
// new value in the box and its input event, which converts it, fills the
// table of every unit and writes how the result is made. Every unit: the
// table built afresh for another category (28 and 22 units in turn), with
// the conversion and the lists.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { launch, serve, site } from '../tests/web/page_harness.mjs';

const runs = Number(process.argv[2] ?? 10);

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const file = path.join(folder, name);
    return statSync(file).isDirectory() ? files(file) : [file];
  });
}

function sizes() {
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  const rows = [];
  for (const file of files(site)) {
    const relative = path.relative(site, file);
    if (relative.startsWith('fonts/') || relative === 'help.html' || relative.startsWith('icons/')) continue;
    const data = readFileSync(file);
    const g = gzipSync(data, { level: 9 }).length;
    const b = brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    rows.push([relative, data.length, g, b]);
    raw += data.length;
    gzip += g;
    brotli += b;
  }
  rows.push(['total', raw, gzip, brotli]);
  console.log('file\tbytes\tgzip -9\tbrotli');
  for (const row of rows) console.log(row.join('\t'));
  const font = statSync(path.join(site, 'fonts/mevrano-hangul.woff2')).size;
  console.log(`(font, already compressed: ${font} bytes; help and icons: loaded on demand)`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function speed() {
  const server = await serve();
  const browser = await launch();
  const renders = [];
  const completes = [];
  const paints = [];
  const typing = [];
  const tables = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url, { waitUntil: 'load' });
      await page.waitForSelector('html[data-ready="true"]');
      renders.push(await page.evaluate(() => performance.getEntriesByName('mevrano-ready')[0].startTime));
      completes.push(await page.evaluate(() => performance.getEntriesByName('mevrano-complete')[0].startTime));
      paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
      typing.push(await page.evaluate(() => {
        const input = document.getElementById('input');
        const count = 2000;
        const start = performance.now();
        for (let i = 0; i < count; ++i) {
          input.value = String(1.5 + i);
          input.dispatchEvent(new InputEvent('input', { bubbles: true }));
        }
        return (performance.now() - start) / count;
      }));
      tables.push(await page.evaluate(() => {
        const buttons = ['1', '2'].map((code) => document.querySelector(`#grid button[data-code="${code}"]`));
        const count = 200;
        const start = performance.now();
        for (let i = 0; i < count; ++i) buttons[i % 2].click();
        return (performance.now() - start) / count;
      }));
      await page.close();
      await context.close();
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  console.log(`first contentful paint (the window readable, controls disabled): median ${median(paints).toFixed(1)} ms`);
  console.log(`first render: median ${median(renders).toFixed(1)} ms, worst ${Math.max(...renders).toFixed(1)} ms (${runs} first visits)`);
  console.log(`every unit, how and the recent ones shown: median ${median(completes).toFixed(1)} ms, worst ${Math.max(...completes).toFixed(1)} ms`);
  const micro = (values) => `median ${(median(values) * 1000).toFixed(1)} µs, worst ${(Math.max(...values) * 1000).toFixed(1)} µs`;
  console.log(`as you type (convert, every unit, how): ${micro(typing)}`);
  console.log(`every unit, the table built for another category: ${micro(tables)}`);
}

sizes();
await speed();
