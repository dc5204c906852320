#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times mevrano-convert --batch over generated batch lines beside the plain
# C++ floor (batch_floor), and shows peak memory for a small and a large run:
# the two peaks should be about equal, since the converter streams. On a
# busy machine give RUNS: each program then runs that many times, taking
# turns, and the median time is reported.
# Usage: bench/batch_throughput.sh [BUILD_DIR] [LINES] [RUNS]   (default: build-cli, 1000000, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-cli}
lines=${2:-1000000}
runs=${3:-1}
convert="$build/cli/mevrano-convert"
floor="$build/bench/batch_floor"
for program in "$convert" "$floor"; do
  [ -x "$program" ] || { echo "missing $program: build targets mevrano-convert and batch_floor" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mixed categories, units by name and by index, values in plain and
# scientific form, negatives, a blank value and a few bad texts.
generate() {
  awk -v n="$1" 'BEGIN {
    srand(7);
    split("1\tinch\tcm|길이\t해리\tmeter|2\t0\t3|15\t0\t1|온도\t2\t3|10\t9\t2|13\t1\t4|9\t0\t1|26\t0\t1|39\t1\t0", pairs, "|");
    split("1234.5678|-0.5|1e3|2.5e-3|  42 |.5|6.02214E23|1e-300|abc|", values, "|");
    for (i = 0; i < n; i++) {
      p = pairs[1 + int(rand() * 10)];
      v = values[1 + int(rand() * 10)];
      if (v == "1234.5678") v = sprintf("%.6f", rand() * 1e6);
      printf "%s\t%s\n", p, v;
    }
  }'
}

# Wall seconds and peak RSS (KB) of one run, its output discarded.
measure() {
  local input=$1; shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" < "$input" > /dev/null || true
    tail -n 1 "$work/time"  # after any "exited with non-zero status" line
  else
    local start end
    start=$(date +%s.%N)
    "$@" < "$input" > /dev/null || true
    end=$(date +%s.%N)
    echo "$(echo "$end - $start" | bc) ?"
  fi
}

report() {
  local name=$1 count=$2 seconds=$3 rss=$4
  awk -v name="$name" -v n="$count" -v s="$seconds" -v rss="$rss" 'BEGIN {
    if (s > 0)
      printf "%-16s %9d lines %8.2f s %12.0f lines/s %8.0f ns/line  peak RSS %s KB\n", name, n, s, n / s, s * 1e9 / n, rss
    else
      printf "%-16s %9d lines   (too quick to time)                   peak RSS %s KB\n", name, n, rss
  }'
}

small=10000
generate "$small" > "$work/small.tsv"
generate "$lines" > "$work/large.tsv"

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for size in small large; do
  count=$([ "$size" = small ] && echo "$small" || echo "$lines")
  : > "$work/convert.times"; : > "$work/floor.times"
  for ((run = 0; run < runs; ++run)); do
    read -r seconds convert_rss < <(measure "$work/$size.tsv" "$convert" --batch)
    echo "$seconds" >> "$work/convert.times"
    read -r seconds floor_rss < <(measure "$work/$size.tsv" "$floor")
    echo "$seconds" >> "$work/floor.times"
  done
  report mevrano-convert "$count" "$(median < "$work/convert.times")" "$convert_rss"
  report batch_floor "$count" "$(median < "$work/floor.times")" "$floor_rss"
done
