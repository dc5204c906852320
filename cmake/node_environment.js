// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked before every WebAssembly program to make it a Node program like a
// native one: it reads its .wasm beside it from the file system (Node's fetch
// takes no paths), and the environment Node was started with rather than the
// stand-in emscripten makes for a browser page, whose names are unset unless
// Node has them too.
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_']) ENV[name] = undefined;
  Object.assign(ENV, process.env);
});
