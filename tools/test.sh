#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing need (tools/setup.sh --tests), builds
# everything into ./build and runs every test. One line a step until the
# tests, which CTest reports one a line; the set-up's and the build's whole
# output is in build/logs/, named if a step fails.
#
# Usage: tools/test.sh [-v|--verbose]
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  -v|--verbose) export STEPS_VERBOSE=1; shift ;;
  '') ;;
  *) echo "usage: $0 [-v|--verbose]" >&2; exit 2 ;;
esac
bash tools/setup.sh --tests
source tools/steps.sh
steps_log build/logs/build.log
step "build: configuring and compiling everything into ./build" bash tools/build.sh
say "test: running every test"
# The tests expect the UTF-8 locale of a desktop session; a bare login (su -,
# ssh to a minimal system) may have none.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LANG=C.UTF-8
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
