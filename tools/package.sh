#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and its binary packages into build-deb/
# with dpkg-buildpackage, from a copy of this tree (git's files, committed or
# not), then checks them with lintian: any error or warning fails.
#
# Usage: tools/package.sh [OUT_DIR] [-- DPKG-BUILDPACKAGE-OPTION...]
#   (default build-deb; e.g. -- -a arm64 for a cross build)
# DEB_BUILD_OPTIONS=nocheck skips the tests the build runs.
#
# One version a Debian release, where both can exist: the copy's changelog
# gets an entry 0.2~deb12u1 (or ~deb13u1), which sorts below 0.2 and Debian
# 13's above Debian 12's, so a system upgrade upgrades the packages too. A
# release without a number (testing) builds the plain version.
#
# The packages are reproducible: the same tree gives the same bytes from any
# folder, at any time, as any user (tools/check_reproducible.sh checks).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")
[[ $# -gt 0 && $1 != -- ]] && shift
[[ ${1:-} == -- ]] && shift

source=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
release=$( . /etc/os-release && echo "${VERSION_ID:-}")
codename=$( . /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $release ]] && version+="~deb${release}u1"

# dpkg-buildpackage writes its results beside the tree it builds.
tree=$out/$source-$version
rm -rf "$tree" "$out/${source}"_* "$out/${source}"-*_*
mkdir -p "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar -cf - --null --ignore-failed-read -T - 2>/dev/null | tar -xf - -C "$tree"
else
  tar -cf - --exclude='./build*' . | tar -xf - -C "$tree"
fi
# The source package keeps the tree's modes: the same whatever the umask.
chmod -R u+rwX,go=rX "$tree"

# The entry is dated by the last commit (every file time in the packages is
# the newest entry's), and never before the release it builds.
if [[ -n $release ]]; then
  released=$(dpkg-parsechangelog -S Timestamp)
  built=$(git log -1 --format=%ct 2>/dev/null || echo 0)
  ((built > released)) || built=$((released + 1))
  {
    printf '%s (%s) %s; urgency=medium\n\n' "$source" "$version" "$codename"
    printf '  * Built for Debian %s.\n\n' "$release"
    printf ' -- %s  %s\n\n' "$(dpkg-parsechangelog -S Maintainer)" "$(date -R -u -d "@$built")"
    cat debian/changelog
  } >"$tree/debian/changelog"
fi

if [[ ${DEB_BUILD_OPTIONS:-} != *parallel=* ]]; then
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
(cd "$tree" && dpkg-buildpackage -us -uc "$@")
rm -rf "$tree"
changes=$(ls "$out/${source}_${version}"_*.changes)
echo "built $changes:"
sed -n '/^Files:/,$p' "$changes" | awk 'NR > 1 { print "  " $NF }'
if command -v lintian >/dev/null; then
  lintian --info --display-info --fail-on error,warning "$changes"
else
  echo "lintian is not installed: the packages are unchecked" >&2
fi
