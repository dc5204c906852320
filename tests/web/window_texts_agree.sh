#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's copy of the window's grid order and captions says what the
# window's own source says: a change to one that misses the other fails here.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0

window_grid=$(grep -oE 'GridPlace\{[0-9]+,' ui/Unit1.cpp | grep -oE '[0-9]+' | paste -sd' ')
page_grid=$(sed -n '/kCategoryGridOrder{/,/};/p' web/window_texts.h | grep -oE '\b[0-9]+\b' | paste -sd' ')
if [ "$window_grid" != "$page_grid" ]; then
  echo "grid order: window has $window_grid"
  echo "            page has   $page_grid"
  status=1
fi

# Each of the window's texts the page shows, as a literal of the window.
while IFS= read -r text; do
  grep -qF "\"$text\"" ui/Unit1.cpp ui/app_shell.cpp ||
    { echo "the page shows \"$text\", which the window's source does not"; status=1; }
done < <(grep -oE 'WindowText\{"(caption|chooser|inputLabel|outputLabel|fromList|toList|help)", "[^"]*"' \
           web/window_texts.h | sed -E 's/.*, "(.*)"$/\1/')
[ "$status" -eq 0 ] && echo "the page's window texts and grid agree with the window's"
exit "$status"
