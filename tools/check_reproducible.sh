#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the last commit twice, from two clones at
# different paths into differently named build folders, some seconds apart
# and under different umasks, and checks the two .deb files are identical.
# Where they differ, diffoscope (if installed) shows how.
#
# Usage: tools/check_reproducible.sh [WORK_DIR]   (default: a temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$(mktemp -d)}
mkdir -p "$work"
commit=$(git rev-parse HEAD)

build_once() {  # CLONE_DIR OUT_NAME UMASK
  rm -rf "$1"
  git clone -q --no-hardlinks . "$1"
  git -C "$1" checkout -q "$commit"
  (cd "$1" && umask "$3" && bash tools/package.sh "$2" >/dev/null)
  ls "$1/$2"/mevrano_*.deb
}

first=$(build_once "$work/first" build-deb 022)
sleep 2
second=$(build_once "$work/second-clone/elsewhere" out/package-2 002)

sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
  echo "reproducible: both builds of $commit are identical"
  exit 0
fi
echo "NOT reproducible: the two builds of $commit differ" >&2
if command -v diffoscope >/dev/null; then
  diffoscope "$first" "$second" >&2 || true
else
  echo "install diffoscope-minimal to see where" >&2
fi
exit 1
