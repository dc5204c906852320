#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that our own includes run one way: ui, cli, search, web -> core -> tables.
# Each folder may include its own headers and those of the folders listed
# after it; anything else is an arrow running back up.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A allowed=(
  [tables]="tables"
  [core]="core tables"
  [cli]="cli core"
  [ui]="ui core"
  [search]="search core"
  [web]="web core"
)
status=0
for folder in "${!allowed[@]}"; do
  while IFS=: read -r file _ target; do
    top=${target%%/*}
    case " ${allowed[$folder]} " in
      *" $top "*) ;;
      *) echo "$file includes $target: $folder may include only ${allowed[$folder]}"; status=1 ;;
    esac
  done < <(grep -rnoE '#include "[^"]+/[^"]+"' "$folder" --include='*.h' --include='*.cpp' |
           sed -E 's/#include "([^"]+)"/\1/')
done
# The data links nothing of ours.
if grep -qE 'target_link_libraries\(mevrano_tables' tables/CMakeLists.txt; then
  echo "tables/CMakeLists.txt links mevrano_tables to something"; status=1
fi
[ "$status" -eq 0 ] && echo "layers: ui, cli, search, web -> core -> tables"
exit "$status"
