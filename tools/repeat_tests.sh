#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every test that starts a display, a session bus, a compositor or a
# child process COUNT times in a row while two compile jobs load the machine,
# to find the tests that fail only now and then. Prints each test's passes and
# failures; the logs of failed runs stay in build/repeat-logs.
#   usage: [PATTERN=REGEX] [EXCLUDE=REGEX] [LOAD_JOBS=N] [JOBS=N] tools/repeat_tests.sh [COUNT] [BUILD_DIR]
# (default 30 runs, build, two compile jobs, one test at a time; LOAD_JOBS=0
# where the machine is already kept busy by other work, such as another
# build or test run)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-30}
build=$(realpath "${2:-build}")
pattern=${PATTERN:-'xvfb|openbox|wayland|search_|install_tree|ConverterProcess|ConverterPipes|cli_generate|accessib|about_box|aux_|test_window_|manual_pages|bash_completion|mevrano_options'}
exclude=${EXCLUDE:-}
load_jobs=${LOAD_JOBS:-2}
jobs=${JOBS:-1}
logs=$build/repeat-logs
rm -rf "$logs" && mkdir -p "$logs"

# The load: the core compiled over and over in a folder of its own,
# LOAD_JOBS compilers at a time.
if ((load_jobs > 0)); then
  load_dir=$(mktemp -d)
  cmake -S . -B "$load_dir" -DMEVRANO_BUILD_UI=OFF -DMEVRANO_BUILD_TESTS=OFF \
    -DMEVRANO_BUILD_BENCH=OFF >/dev/null
  (while :; do
     cmake --build "$load_dir" --target mevrano_core -j"$load_jobs" >/dev/null 2>&1
     cmake --build "$load_dir" --target clean >/dev/null 2>&1
   done) &
  load_pid=$!
  trap 'kill $load_pid 2>/dev/null; pkill -f -- "$load_dir" 2>/dev/null; sleep 1; rm -rf "$load_dir"' EXIT
fi

mapfile -t tests < <(QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -N -R "$pattern" ${exclude:+-E "$exclude"} |
                     sed -n 's/^ *Test *#[0-9]*: //p')
# One test COUNT times in a row; prints its line, and fails where a run failed.
repeat_one() {
  local test=$1 pass=0 fail=0 i
  for ((i = 1; i <= count; i++)); do
    if QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -R "^${test}\$" --output-on-failure \
         >"$logs/$test.$i.log" 2>&1; then
      pass=$((pass + 1)); rm "$logs/$test.$i.log"
    else
      fail=$((fail + 1))
    fi
  done
  # The time and load average say how busy the machine was meanwhile.
  printf '%-40s %3d passed %3d failed  %s load %s\n' "$test" "$pass" "$fail" \
    "$(date +%T)" "$(cut -d' ' -f1-3 /proc/loadavg)"
  ((fail == 0))
}

# JOBS loops side by side, each taking every JOBS-th test, as ctest -j runs
# the suite: the tests then load one another too. Unlike ctest -j, each
# loop's ctest runs a test's fixtures again (the comma locale), so two
# loops may write one at the same time: a failure there is the tool's.
repeat_share() {
  local status=0 k
  for ((k = $1; k < ${#tests[@]}; k += jobs)); do repeat_one "${tests[k]}" || status=1; done
  return $status
}
loops=()
for ((j = 0; j < jobs; j++)); do
  repeat_share "$j" &
  loops+=($!)
done
failed=0
for loop in "${loops[@]}"; do wait "$loop" || failed=1; done
exit $failed
