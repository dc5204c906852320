#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak of the converter's batch mode: pipes LINES generated batch lines
# (10 million by default) through `mevrano-convert --batch` under
# /usr/bin/time -v, after a 10,000-line run for comparison. Passes when both
# runs end normally, every input line has its answer and that answer is the
# one the short run gave for the same line, and the peak memory of the long
# run stays within 1 MB of the short one: the converter streams.
# Usage: bench/soak_batch.sh [BUILD_DIR] [LINES]   (default: build, 10000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
lines=${2:-10000000}
convert="$build/cli/mevrano-convert"
[ -x "$convert" ] || { echo "missing $convert: build the target mevrano-convert" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (package time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A cycle of lines: categories by code and caption, units by name and index,
# plain, scientific, blank, bad and overflowing values, a CRLF line end.
cat > "$work/cycle" <<'LINES'
1	inch	cm	100
길이	해리	meter	1
2	0	3	-0.5
온도	0	1	100
15	2	3	1e3
10	9	2	6.02214E23
13	1	4	  42 
9	0	1	2.5e-3
26	0	1	.5
39	1	0	1e-300
1	0	1	abc
1	0	1	
10	0	1	1e4932
1	inch	cm	7
LINES
cycle_length=$(wc -l < "$work/cycle")

generate() {  # $1 lines, the cycle over and over
  awk -v n="$1" 'NR == FNR { cycle[FNR - 1] = $0; k = FNR; next }
                 END { for (i = 0; i < n; i++) printf "%s\n", cycle[i % k] }' "$work/cycle" /dev/null
}

# Runs the converter over $1 lines; the answers to one cycle go to $2 when
# given, otherwise the answers are checked against $work/answers.
run() {
  local count=$1 keep=${2:-}
  set +e
  generate "$count" | /usr/bin/time -v -o "$work/time.$count" "$convert" --batch |
    awk -v k="$cycle_length" -v keep="$keep" -v answers="$work/answers" '
      BEGIN { if (keep == "") for (i = 0; i < k; i++) getline expected[i] < answers }
      keep != "" && NR <= k { print > keep }
      keep == "" && $0 != expected[(NR - 1) % k] { bad++; if (bad < 4) print "line " NR ": " $0 > "/dev/stderr" }
      END { print NR, bad + 0 }' > "$work/checked"
  local status=${PIPESTATUS[1]}
  set -e
  read -r answered wrong < "$work/checked"
  local rss elapsed
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.$count")
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.$count")
  echo "$count lines: exit status $status, $answered answers, $wrong unlike the short run, peak RSS $rss KB, $elapsed wall"
  # Exit status 1: the cycle holds values that do not convert, on purpose.
  [ "$status" -eq 1 ] && [ "$answered" -eq "$count" ] && [ "$wrong" -eq 0 ] || return 1
  echo "$rss" > "$work/rss.$count"
}

run 10000 "$work/answers"
run "$lines"
small=$(cat "$work/rss.10000") large=$(cat "$work/rss.$lines")
echo "peak RSS: $small KB at 10000 lines, $large KB at $lines lines"
[ $((large - small)) -le 1024 ] || { echo "memory grew with the input" >&2; exit 1; }
echo "soak passed"
