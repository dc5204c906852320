#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running the window need (tools/setup.sh),
# builds the window into ./build and starts it. One line a step; the whole
# output is in build/logs/, named if a step fails.
#
# Usage: tools/run.sh [-v|--verbose] [MEVRANO-ARGUMENT...]
#   -v, --verbose   show apt's and the build's whole output as well
# The other arguments go to the window (mevrano --help).
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  -v|--verbose) export STEPS_VERBOSE=1; shift ;;
esac
bash tools/setup.sh
source tools/steps.sh
steps_log build/logs/build.log
# A build folder of its own keeps its settings (tools/test.sh's has the
# tests on); a new one builds no tests, which need more packages.
options=()
[[ -f build/CMakeCache.txt ]] ||
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEVRANO_BUILD_TESTS=OFF -DMEVRANO_BUILD_BENCH=OFF)
step "build: configuring ./build" cmake -S . -B build -DMEVRANO_BUILD_UI=ON "${options[@]}"
step "build: compiling the window (a few minutes the first time)" \
  cmake --build build --target mevrano -j"$(nproc)"
say "starting build/ui/mevrano"
exec ./build/ui/mevrano "$@"
