#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-sanitize and runs every test there; the first report fails the test.
# .ci/run calls it after the plain run (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${MEVRANO_JOBS:-$(nproc)}
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_SANITIZE=ON \
  -DMEVRANO_BUILD_UI=ON -DMEVRANO_BUILD_TESTS=ON -DMEVRANO_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs"
