#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core, the tables, mevrano-convert and their tests as WebAssembly
# into ./build-wasm. Run the converter with
#   node build-wasm/cli/mevrano-convert.js ARGS...
# and the tests, under Node, with ctest --test-dir build-wasm. WebAssembly
# starts no child processes, so the converter's process tests are built
# natively into build-wasm/host, set to start the WebAssembly converter.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --wasm
node=$(command -v node || command -v nodejs)
converter="$PWD/build-wasm/cli/mevrano-convert.js"
cmake -S . -B build-wasm/host -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_BUILD_UI=OFF \
  -DMEVRANO_BUILD_BENCH=OFF -DMEVRANO_BUILD_TESTS=ON \
  "-DMEVRANO_TEST_CONVERTER_COMMAND=$node;$converter" >/dev/null
cmake --build build-wasm/host -j"$(nproc)" --target mevrano_cli_process_tests
emcmake cmake -S . -B build-wasm -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_BUILD_UI=OFF \
  -DMEVRANO_BUILD_BENCH=OFF -DMEVRANO_BUILD_TESTS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$node" \
  "-DMEVRANO_HOST_PROCESS_TESTS_BUILD=$PWD/build-wasm/host" >/dev/null
cmake --build build-wasm -j"$(nproc)"
