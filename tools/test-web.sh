#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests in Debian's Chromium, headless: builds the page,
# then checks it against the native converter in build/ (tools/test.sh
# builds it). Screenshots go to build-web/artefacts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --wasm --web
bash tools/web.sh --build-only
if [ ! -x build/cli/mevrano-convert ]; then
  cmake -S . -B build >/dev/null
  cmake --build build --target mevrano-convert -j2 >/dev/null
fi
node --test tests/web/*_test.mjs
