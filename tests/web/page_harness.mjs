// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests and benchmark share: the built folder served as a
// static host would, Debian's Chromium driven over the DevTools protocol,
// a record of everything the page reports as an error, and the native
// converter as the reference.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.MEVRANO_WEB_SITE ?? path.join(root, 'build-web/site');
export const artefacts = process.env.MEVRANO_WEB_ARTEFACTS ?? path.join(root, 'build-web/artefacts');
const converter = process.env.MEVRANO_CONVERT ?? path.join(root, 'build/cli/mevrano-convert');

export const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
export const desktop = { width: 1024, height: 800 };

// The folder on a free port of our own; stop() cuts the network.
export async function serve() {
  const server = spawn('/usr/bin/python3', [path.join(root, 'tools/web_serve.py'), site, '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`server left with ${code}`)));
    createInterface({ input: server.stdout }).once('line', resolve);
  });
  return {
    url,
    stop: () => new Promise((resolve) => {
      if (server.exitCode !== null || server.signalCode !== null) return resolve();
      server.once('exit', resolve);
      server.kill();
    }),
  };
}

// Chromium headless with nothing of its own running beside the page, in a
// profile of its own that goes with it.
export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'mevrano-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.MEVRANO_CHROMIUM ?? '/usr/bin/chromium',
    headless: false, // the flag below says it, as given
    ignoreDefaultArgs: true,
    pipe: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, 'about:blank'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// One server and one browser for the tests of a file: their fields are set
// once the tests start.
export function sharedBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}

// After a test: the page reported nothing, then it closes with its context.
export async function closeCheckingErrors({ page, errors }) {
  assert.deepEqual(errors, [], 'the page reported errors');
  if (!page.isClosed()) await page.close();
}

// Every console error, uncaught exception and failed request of the page.
export function recordErrors(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warn')
      errors.push(`console ${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) =>
    errors.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  return errors;
}

// A new page in the locale (which gives the number marks) and colour
// scheme given, loaded and ready. Each page is a first visit, in a browser
// context of its own that closes with it, so that nothing one test leaves
// in the page's storage reaches the next; `context` opens it in a given one.
export async function openPage(browser, url,
  { locale = 'en-US', scheme = 'light', size = desktop, context = null, ready = true } = {}) {
  const own = context === null;
  const where = own ? await browser.createBrowserContext() : context;
  const page = await where.newPage();
  if (own) {
    const close = page.close.bind(page);
    page.close = async () => {
      await close();
      await where.close();
    };
  }
  const errors = recordErrors(page);
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await page.setViewport(size);
  await page.goto(url, { waitUntil: 'load' });
  if (ready) await page.waitForSelector('html[data-ready="true"]');
  return { page, errors };
}

// The native converter's answer for a value: its one output line.
export function referenceAnswer(code, from, to, value, { comma = false } = {}) {
  const env = comma
    ? { ...process.env, LOCPATH: localeDir(), LC_ALL: 'de_DE.UTF-8' }
    : { ...process.env, LC_ALL: 'C.UTF-8' };
  try {
    return execFileSync(converter, [String(code), String(from), String(to), value],
      { env, encoding: 'utf8' }).replace(/\n$/, '');
  } catch (failure) {
    if (failure.status === 1) return failure.stdout.replace(/\n$/, '');
    throw failure;
  }
}

// The converter's answer for a value that may hold any byte, a NUL too:
// one line of its batch mode, as the window's output or error box shows it.
export function referenceBatch(code, from, to, value) {
  try {
    return execFileSync(converter, ['--batch'], { input: `${code}\t${from}\t${to}\t${value}\n`,
      stdio: 'pipe', env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8' }).replace(/\n$/, '');
  } catch (failure) {
    if (failure.status === 1) return failure.stdout.replace(/\n$/, '');
    throw failure;
  }
}

// The converter's answer lines for a phrase read from its input, where it
// may hold any byte: its answers, or "error: " and why it is no phrase.
export function referencePhraseInput(phrase) {
  // The point as the decimal mark, and the page's language for a message.
  const { LC_ALL, ...environment } = process.env;
  try {
    return execFileSync(converter, ['-q'], { input: `${phrase}\n`, stdio: 'pipe',
      env: { ...environment, LC_NUMERIC: 'C.UTF-8', LC_MESSAGES: 'ko_KR.UTF-8' },
      encoding: 'utf8' }).trimEnd().split('\n');
  } catch (failure) {
    return failure.stdout.trimEnd().split('\n');
  }
}

// The converter's answer lines for a phrase, without the category.
export function referencePhrase(phrase) {
  return execFileSync(converter, ['-q', phrase], { env: { ...process.env, LC_ALL: 'C.UTF-8' },
    encoding: 'utf8' }).trimEnd().split('\n');
}

// A comma locale of our own: the machine need not have one generated.
let locales = null;
function localeDir() {
  if (locales) return locales;
  locales = mkdtempSync(path.join(tmpdir(), 'mevrano-locales-'));
  execFileSync('localedef', ['-i', 'de_DE', '-f', 'UTF-8', path.join(locales, 'de_DE.UTF-8')]);
  process.on('exit', () => rmSync(locales, { recursive: true, force: true }));
  return locales;
}

// The converter's categories (code, caption) or one category's unit names,
// in its list order.
export function referenceList(code) {
  const lines = execFileSync(converter, code ? ['--list', String(code)] : ['--list'],
    { encoding: 'utf8' }).trimEnd().split('\n');
  return lines.map((line) => line.split('\t'));
}

// The converter's message for a text that is no phrase, under a Korean
// locale: the page speaks Korean.
export function referencePhraseError(phrase) {
  const { LC_ALL, LC_MESSAGES, ...environment } = process.env;
  try {
    execFileSync(converter, ['-q', phrase],
      { encoding: 'utf8', stdio: 'pipe', env: { ...environment, LANG: 'ko_KR.UTF-8' } });
  } catch (failure) {
    // The first line is the message; the converter's hint to its --help follows.
    return failure.stderr.split('\n')[0].replace(/^mevrano-convert: /, '');
  }
  throw new Error(`"${phrase}" was read as a phrase`);
}
