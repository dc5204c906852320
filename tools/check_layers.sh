#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that our own includes run one way:
#   ui, cli, search, web -> core/phrase -> core -> core/number, core/text -> tables
# Each room may include the headers of the rooms listed for it; anything else
# is an arrow running back up. Clients see only the public headers.
set -euo pipefail
cd "$(dirname "$0")/.."
set -f  # the lists below hold patterns, not files

# A name ending in / is every header directly in that folder, one ending in
# /** every header under it; any other name is one header. What a client may
# include: the converter's headers, the reader's public one, the extended
# type values are held in, the text helpers, the list of units the lists
# lack, and the window's texts the window and the page share.
public='core/ core/phrase/phrase.h core/phrase/added_unit_list.h core/number/extended.h core/text/ tables/window_texts.h'
declare -A allowed=(
  [tables]="tables/"
  [core/text]="core/text/"
  [core/number]="core/number/"
  [core]="core/ core/number/ core/text/ tables/"
  [core/phrase]="core/phrase/ core/ core/number/ core/text/ tables/"
  [cli]="cli/** $public"
  [ui]="ui/** $public"
  [search]="search/** $public"
  [web]="web/** $public"
)

# The room a file lives in: the deepest folder named above.
room_of() {
  local dir=${1%/*}
  while [[ -z ${allowed[$dir]+set} ]]; do dir=${dir%/*}; done
  echo "$dir"
}

status=0
while IFS=: read -r file _ target; do
  room=$(room_of "$file")
  ok=
  for entry in ${allowed[$room]}; do
    if [[ $entry == */\*\* ]]; then
      [[ $target == "${entry%\*\*}"* ]] && ok=1 && break
    elif [[ $entry == */ ]]; then
      [[ ${target%/*}/ == "$entry" ]] && ok=1 && break
    else
      [[ $target == "$entry" ]] && ok=1 && break
    fi
  done
  if [[ -z $ok ]]; then
    echo "$file includes $target: $room may include only ${allowed[$room]}"; status=1
  fi
done < <(grep -rnoE '#include "[^"]+/[^"]+"' tables core cli ui search web \
           --include='*.h' --include='*.cpp' --include='*.inc' |
         sed -E 's/#include "([^"]+)"/\1/')

# The data links nothing of ours; the rooms below the reader link no Qt.
if grep -qE 'target_link_libraries\(mevrano_tables' tables/CMakeLists.txt; then
  echo "tables/CMakeLists.txt links mevrano_tables to something"; status=1
fi
if grep -rqE 'Qt6?::' core --include=CMakeLists.txt; then
  echo "core/ links Qt"; status=1
fi
[ "$status" -eq 0 ] && echo "layers: ui, cli, search, web -> core/phrase -> core -> core/number, core/text -> tables"
exit "$status"
