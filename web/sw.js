// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the whole page so that it opens and converts offline after the
// first visit. The build names the cache after the files' contents, so a
// new build replaces the old cache and nothing else is ever stored.
'use strict';

const CACHE = 'mevrano-@CONTENT_HASH@';
const FILES = [
  './',
  'index.html',
  'style.css',
  'app.js',
  'mevrano-web.js',
  'mevrano-web.wasm',
  'fonts/mevrano-hangul.woff2',
  'manifest.webmanifest',
  'icons/mevrano.svg',
  'icons/mevrano-192.png',
  'icons/mevrano-512.png',
  'help.html',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first; the network only for what it does not hold.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((kept) => kept || fetch(event.request)));
});
