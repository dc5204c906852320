#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages render with man and with groff, strict warnings on, and
# without a single warning. groff gets -k so it reads the Korean names as
# UTF-8, as man does for it, and -t for the tables man runs tbl for.
set -uo pipefail
(($# > 0)) || { echo "usage: test_manual_pages.sh PAGE..." >&2; exit 2; }
failures=0
for page in "$@"; do
  # At a terminal's width and at lintian's (120), where tables break
  # differently across pages.
  for width in 80 120; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || { echo "FAIL: man $page at width $width: $warnings" >&2; failures=$((failures + 1)); }
  done
  warnings=$(groff -k -t -ww -man -Tutf8 -z "$page" 2>&1)
  [[ -z $warnings ]] || { echo "FAIL: groff $page: $warnings" >&2; failures=$((failures + 1)); }
  # Every section a manual of a command is looked up for.
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES COPYRIGHT "SEE ALSO"; do
    grep -q "^$section\$" <<<"$text" || { echo "FAIL: $page has no $section" >&2; failures=$((failures + 1)); }
  done
  grep -q '@[A-Z_]*@' "$page" && { echo "FAIL: $page has unfilled @NAMES@" >&2; failures=$((failures + 1)); }
done
((failures == 0)) && echo "manual pages render without warnings"
exit $((failures > 0))
