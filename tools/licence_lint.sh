#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file says who holds its copyright and under which licence.
# REUSE.toml says it for the files that cannot carry a header. reuse before
# 2.0 (Debian 12's 1.1.2) reads only the older .reuse/dep5, and newer ones
# refuse a tree holding both: for an old reuse, the tree is linted from a
# copy with a dep5 written from REUSE.toml. Then debian/copyright must say
# of every file what the REUSE data says (tools/debian_copyright.py).
set -euo pipefail
root=$(realpath "${1:-$(dirname "$0")/..}")
major=$(reuse --version | sed -n 's/^reuse \([0-9]*\)\..*/\1/p')
agrees() { python3 "$root/tools/debian_copyright.py" "$root/debian/copyright"; }
if (( major >= 2 )); then
  reuse --root "$root" lint
  reuse --root "$root" spdx | agrees
  exit
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  tar -cf - --null --ignore-failed-read -T - 2>/dev/null) | tar -xf - -C "$copy"
git -C "$copy" init -q
mkdir -p "$copy/.reuse"
python3 - "$root/REUSE.toml" >"$copy/.reuse/dep5" <<'PY'
import sys, tomllib
config = tomllib.load(open(sys.argv[1], "rb"))
print("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
print("Upstream-Name:", config["SPDX-PackageName"])
print("Source:", config["SPDX-PackageDownloadLocation"])
for note in config["annotations"]:
    paths = note["path"] if isinstance(note["path"], list) else [note["path"]]
    print()
    print("Files:", " ".join(p.replace("**", "*") for p in paths))
    print("Copyright:", note["SPDX-FileCopyrightText"])
    print("License:", note["SPDX-License-Identifier"])
PY
rm "$copy/REUSE.toml"
reuse --root "$copy" lint
reuse --root "$copy" spdx | agrees
