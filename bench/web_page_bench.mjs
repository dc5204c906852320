// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's size and speed in the headless browser, after
// `bash tools/web.sh --build-only`:
//   node bench/web_page_bench.mjs [RUNS]
// Sizes: every file the page loads but the font, compressed as a static
// host would (gzip -9 and Brotli). First render: from the start of the
// navigation to the page showing the window, on a first visit (a fresh
// browser context, nothing cached). Conversion: a value typed and Enter,
// the module's answer written into the page.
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
  const conversions = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(server.url, { waitUntil: 'load' });
      await page.waitForSelector('html[data-ready="true"]');
      renders.push(await page.evaluate(() => performance.getEntriesByName('mevrano-ready')[0].startTime));
      conversions.push(await page.evaluate(() => {
        const input = document.getElementById('input');
        const count = 2000;
        const start = performance.now();
        for (let i = 0; i < count; ++i) {
          input.value = String(1.5 + i);
          input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        }
        return (performance.now() - start) / count;
      }));
      await context.close();
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  console.log(`first render: median ${median(renders).toFixed(1)} ms, worst ${Math.max(...renders).toFixed(1)} ms (${runs} first visits)`);
  console.log(`conversion: median ${(median(conversions) * 1000).toFixed(1)} µs, worst ${(Math.max(...conversions) * 1000).toFixed(1)} µs`);
}

sizes();
await speed();
