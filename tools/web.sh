#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build-web/site, a folder any static host can
# serve, and serves it on 127.0.0.1 (Ctrl+C stops).
#   --port N       serve on port N, or fail if it is taken (by default the
#                  first free port from 8080 on)
#   --build-only   build the folder and stop
set -euo pipefail
cd "$(dirname "$0")/.."
usage() { sed -n '4,8p' "$0" >&2; exit 2; }
serve=true port=
while (($#)); do
  case $1 in
  --build-only) serve=false ;;
  --port) (($# > 1)) || usage; port=$2; shift ;;
  --port=*) port=${1#--port=} ;;
  -h | --help) sed -n '4,8p' "$0"; exit 0 ;;
  *) echo "web: unknown argument '$1'" >&2; usage ;;
  esac
  shift
done
if [[ -n $port ]] && ! { [[ $port =~ ^[0-9]{1,5}$ ]] && ((10#$port >= 1 && 10#$port <= 65535)); }; then
  echo "web: --port takes a port number from 1 to 65535, not '$port'" >&2
  exit 2
fi

# Each step's output goes to one log, shown when a step fails.
mkdir -p build-web
log=build-web/web.log
: >"$log"
step() {
  local what=$1
  shift
  echo "web: $what"
  if ! "$@" >>"$log" 2>&1; then
    echo "web: that failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

step "installing what the page's build needs, if anything is missing" bash tools/setup.sh --wasm --web

# The core and the page's binding as WebAssembly, in a build of its own:
# optimised for size and speed, without the tests and debugging information
# of the converter's build. Debian's Emscripten finds its Node.js modules
# (acorn) there also when another Node.js is first on PATH.
wasm=${MEVRANO_WASM_BUILD:-build-web/wasm}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$wasm/CMakeCache.txt" ]; then
  step "configuring the WebAssembly build in $wasm (the first time only)" \
    emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release \
    -DMEVRANO_BUILD_UI=OFF -DMEVRANO_BUILD_TESTS=OFF -DMEVRANO_BUILD_BENCH=OFF
  step "compiling the converter's core to WebAssembly (a minute or two the first time)" \
    nice cmake --build "$wasm" --target mevrano-web -j2
else
  step "compiling what changed of the core to WebAssembly" nice cmake --build "$wasm" --target mevrano-web -j2
fi
# The catalogue written into the page comes from the same binding, built
# natively (tools/test-web.sh uses this build's converter too).
native=${MEVRANO_NATIVE_BUILD:-build}
step "configuring the native build in $native" cmake -S . -B "$native"
step "building the catalogue the page is written with" \
  nice cmake --build "$native" --target mevrano-web-catalogue -j2
echo "web: putting the page, its module, font and icons into build-web/site"

site=build-web/site
rm -rf "$site"
mkdir -p "$site/fonts" "$site/icons"
"$native/web/mevrano-web-catalogue" > build-web/catalogue.json
/usr/bin/python3 tools/web_page.py web/index.html build-web/catalogue.json \
  desktop/io.github.mevrano.Mevrano.svg "$site/index.html"
cp web/style.css web/app.js web/manifest.webmanifest "$site/"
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
  # The server says where it serves once it holds the port.
  if [[ -n $port ]]; then
    status=0
    /usr/bin/python3 tools/web_serve.py --announce "$site" "$((10#$port))" || status=$?
    if ((status == 3)); then
      echo "web: give another port with --port N, or leave --port out to take the first free one from 8080" >&2
    fi
    exit "$status"
  fi
  exec /usr/bin/python3 tools/web_serve.py --announce --next-free "$site" 8080
fi
