#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core, the tables, mevrano-convert and their tests for
# 64-bit ARM into ./build-arm64. Run the converter with
#   qemu-aarch64 -L /usr/aarch64-linux-gnu build-arm64/cli/mevrano-convert ARGS...
# and the tests, under the same emulator, with ctest --test-dir build-arm64.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --arm64
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_BUILD_UI=OFF -DMEVRANO_BUILD_BENCH=OFF \
  -DMEVRANO_BUILD_TESTS=ON >/dev/null
cmake --build build-arm64 -j"$(nproc)"
