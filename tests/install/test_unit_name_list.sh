#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The unit name list written at build time holds every category, under its
# heading, with exactly the lines `mevrano-convert --list CODE` prints, so
# the text a user reads is the program's own.
set -uo pipefail
program=${1:?usage: test_unit_name_list.sh MEVRANO_CONVERT UNIT_NAME_LIST}
list=${2:?unit name list}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[[ -s $list ]] || { echo "FAIL: $list is missing or empty" >&2; exit 1; }
while IFS=$'\t' read -r code caption _; do
  # The block: from the category's heading to the next empty line.
  block=$(awk -v heading="$code $caption (" '
    index($0, heading) == 1 { inside = 1; next }
    inside && $0 == "" { exit }
    inside { print }' "$list")
  [[ -n $block ]] || { fail "no heading for $code $caption"; continue; }
  [[ $block == "$("$program" --list "$code")" ]] || fail "the list's block for $code $caption differs from --list $code"
done < <("$program" --list)
((failures == 0)) && echo "the unit name list matches --list for every category"
exit $((failures > 0))
