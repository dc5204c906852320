#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core, the tables and the converter with the software extended
# type forced on (as machines without the x87 get it) into ./build-soft-tests
# and runs their tests there, so that every digit is checked against what
# the x87 gives. The window is left out: it adds nothing to the arithmetic.
# .ci/run calls it after the plain run (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${MEVRANO_JOBS:-$(nproc)}
cmake -S . -B build-soft-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_SOFT_EXTENDED=ON \
  -DMEVRANO_BUILD_UI=OFF -DMEVRANO_BUILD_TESTS=ON -DMEVRANO_BUILD_BENCH=OFF >/dev/null
cmake --build build-soft-tests -j"$jobs"
ctest --test-dir build-soft-tests --output-on-failure --no-tests=error -j"$jobs"
