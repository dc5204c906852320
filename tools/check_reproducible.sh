#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of the last commit twice, from two clones at
# different paths into differently named build folders, some seconds apart
# and under different umasks, and checks that the source package (.dsc)
# and every .deb are identical. The first build runs the tests as a
# maintainer's does, the second skips them: the tests change nothing in
# what is shipped. Where they differ, diffoscope (if installed) shows how.
#
# Usage: tools/check_reproducible.sh [WORK_DIR]   (default: a temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$(mktemp -d)}
mkdir -p "$work"
commit=$(git rev-parse HEAD)

build_once() {  # CLONE_DIR OUT_NAME UMASK [BUILD_OPTIONS]
  rm -rf "$1"
  git clone -q --no-hardlinks . "$1"
  git -C "$1" checkout -q "$commit"
  (cd "$1" && umask "$3" && DEB_BUILD_OPTIONS=${4:-} bash tools/package.sh "$2" >"$1.log" 2>&1) ||
    { tail -n 40 "$1.log" >&2; echo "the package build in $1 failed: $1.log" >&2; exit 1; }
}

first=$work/first
second=$work/second-clone/elsewhere
build_once "$first" build-deb 022
sleep 2
build_once "$second" out/package-2 002 nocheck

status=0
for file in "$first"/build-deb/*.dsc "$first"/build-deb/*.deb; do
  name=${file##*/}
  other=$second/out/package-2/$name
  if [[ ! -f $other ]]; then
    echo "NOT reproducible: only the first build made $name" >&2; status=1
  elif cmp -s "$file" "$other"; then
    echo "identical: $name $(sha256sum <"$file" | cut -c1-16)"
  else
    echo "NOT reproducible: the two builds of $name differ" >&2; status=1
    if command -v diffoscope >/dev/null; then
      diffoscope "$file" "$other" >&2 || true
    else
      echo "install diffoscope-minimal to see where" >&2
    fi
  fi
done
extra=$(comm -13 <(cd "$first/build-deb" && ls -- *.dsc *.deb) <(cd "$second/out/package-2" && ls -- *.dsc *.deb))
[[ -z $extra ]] || { echo "NOT reproducible: only the second build made $extra" >&2; status=1; }
((status == 0)) && echo "reproducible: both builds of $commit are identical"
exit "$status"
