#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every fuzz target (clang, libFuzzer, ASan, UBSan) into ./build-fuzz
# and runs them one after another for SECONDS each, at the lowest priority.
# Each target starts from its seeds in fuzz/corpus/<target> and keeps what it
# learns in build-fuzz/corpus/<target>; a crash is left as
# build-fuzz/findings/<target>/crash-*, to be replayed by running the target
# with that file as its argument. Prints one summary line per target.
#   usage: fuzz/run_all.sh SECONDS [TARGET...]
set -euo pipefail
seconds=${1:?usage: fuzz/run_all.sh SECONDS [TARGET...]}
shift
cd "$(dirname "$0")/.."
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_text_fuzz phrase_fuzz batch_reader_fuzz jump_macro_fuzz meminfo_fuzz soft_extended_fuzz)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMEVRANO_BUILD_FUZZ=ON -DMEVRANO_BUILD_UI=ON -DMEVRANO_BUILD_TESTS=OFF \
  -DMEVRANO_BUILD_BENCH=OFF >/dev/null
nice -n 19 cmake --build build-fuzz --target "${targets[@]}" -j2

# Long enough for texts whose error message passes the 4096-byte limit, and
# for batch files of many lines or one huge line.
# Phrases a little over the length the reader reads, to reach its refusal.
declare -A max_len=([number_text_fuzz]=5000 [phrase_fuzz]=300 [batch_reader_fuzz]=20000
                    [jump_macro_fuzz]=600 [meminfo_fuzz]=4000)
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  log=build-fuzz/logs/$target.log
  mkdir -p "$corpus" "$findings" build-fuzz/logs
  extra=()
  [ -f "fuzz/$target.dict" ] && extra+=("-dict=fuzz/$target.dict")
  nice -n 19 "build-fuzz/fuzz/$target" "${extra[@]}" -max_total_time="$seconds" \
    -max_len="${max_len[$target]:-4096}" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1)
  # A slow unit is only reported: on a busy machine it is mostly the
  # fuzzer waiting for a processor. Replay it to tell.
  crashes=$(find "$findings" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$findings" -type f -name 'slow-unit-*' | wc -l)
  echo "$target: ${seconds}s, ${runs:-?} executions, ${cov:-cov: ?}, ${ft:-ft: ?}, $crashes findings, $slow slow units (log $log)"
done
exit $status
