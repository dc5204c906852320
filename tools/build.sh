#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMEVRANO_BUILD_UI=ON -DMEVRANO_BUILD_TESTS=ON -DMEVRANO_BUILD_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)"
