#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build-web/site, a folder any static host can
# serve, and serves it on http://127.0.0.1:8080/ (Ctrl+C stops).
#   --build-only   build the folder and stop
set -euo pipefail
cd "$(dirname "$0")/.."
serve=true
[ "${1:-}" = --build-only ] && serve=false

bash tools/setup.sh --wasm --web >/dev/null

# The core and the page's binding as WebAssembly, in a build of its own:
# optimised for size and speed, without the tests and debugging information
# of the converter's build. Debian's Emscripten finds its Node.js modules
# (acorn) there also when another Node.js is first on PATH.
wasm=${MEVRANO_WASM_BUILD:-build-web/wasm}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$wasm/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release \
    -DMEVRANO_BUILD_UI=OFF -DMEVRANO_BUILD_TESTS=OFF -DMEVRANO_BUILD_BENCH=OFF >/dev/null
fi
nice cmake --build "$wasm" --target mevrano-web -j2 >/dev/null

site=build-web/site
rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
cp web/index.html web/style.css web/app.js web/manifest.webmanifest "$site/"
cp "$wasm/web/mevrano-web.js" "$wasm/web/mevrano-web.wasm" "$site/"
cp ui/help/mevrano-help.html "$site/help.html"
cp desktop/io.github.mevrano.Mevrano.svg "$site/icons/mevrano.svg"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" desktop/io.github.mevrano.Mevrano.svg -o "$site/icons/mevrano-$size.png"
done
/usr/bin/python3 tools/web_font.py . "$site/fonts/mevrano-hangul.woff2"
{
  echo "The page's font, mevrano-hangul.woff2, is NanumGothic from Debian's"
  echo "fonts-nanum, cut down to the characters the page shows and renamed, as"
  echo "the licence below requires of a modified version."
  echo
  cat /usr/share/doc/fonts-nanum/copyright
} > "$site/fonts/LICENSE.txt"

# The service worker's cache is named after everything it keeps, so each
# new build replaces it and a reload never mixes two builds.
hash=$(cd "$site" && find . -type f | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -c1-16)
sed "s/@CONTENT_HASH@/$hash/" web/sw.js > "$site/sw.js"
echo "built $site"

if $serve; then
  echo "serving on http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec /usr/bin/python3 tools/web_serve.py "$site" 8080
fi
